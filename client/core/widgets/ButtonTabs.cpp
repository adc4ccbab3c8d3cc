/*
 * Shows one panel at a time and disables the tab that belongs to it. Clicks arrive through
 * `CycleTo`, while the two cycling methods step from `activePanel`; all of them end in `SwitchTo`.
 * That hides the old panel, stores the new index, and updates the tabs and the new panel.
 */
#include "client/core/widgets/ButtonTabs.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace client {

template <class... Args>
void ButtonTabs::Debug(fmt::format_string<Args...> format, Args&&... args) const {
    if (debugMode) log::Info(format, std::forward<Args>(args)...);
}

void ButtonTabs::CycleTo(int panel) {
    if (Count() == 0) {
        Debug("There are no panels, cancelling cycle");
        activePanel = 0;
        return;
    }
    if (panel < 0 || panel >= Count()) Debug("Cannot cycle to panel {}. Available range: 0 - {}.", panel, Count() - 1);
    if (panel < 0) return;

    // With three panels, index 7 becomes 2.
    panel = std::min(panel, Count() - 1);
    SwitchTo(panel, fmt::format("CycleTo({}).", panel));
}

void ButtonTabs::CyclePanelForwards() {
    Debug("Cycling to next panel...");
    // The remainder wraps the last panel round to the first: with three panels, 2 leads to 0.
    if (Count() > 0) SwitchTo((activePanel + 1) % Count(), "CyclePanelForwards()");
}

void ButtonTabs::CyclePanelBackwards() {
    Debug("Cycling to previous panel...");
    if (Count() > 0) SwitchTo(activePanel > 0 ? activePanel - 1 : Count() - 1, "CyclePanelBackwards()");
}

void ButtonTabs::SetTab(int tabIndex) {
    for (int i = 0; i < std::ssize(panels.tabs); ++i) {
        Debug("Tab '{0}' interactable {2} in SetTab('{1}')", i, tabIndex, i == tabIndex ? "deactivated" : "activated");
        panels.tabs[i]->SetInteractable(i != tabIndex);
    }
}

void ButtonTabs::DeactivateAllPanels() {
    for (const Handle<Object>& panel : panels.panels) {
        Debug("{} set inactive during DeactivateAllPanels()", panel->Name);
        panel->SetActive(false);
    }
}

void ButtonTabs::ActivateActivePanel() {
    Object* panel = CurrentPanel();
    if (!panel) return Debug("Unable to set any panel as active. Have you added anything to 'Panels'?");

    Debug("{} set active during ActivateActivePanel()", panel->Name);
    panel->SetActive(true);
    SetTab(activePanel);
}

void ButtonTabs::OnStart() {
    for (int i = 0; i < std::ssize(panels.tabs); ++i) Listen(panels.tabs[i]->Clicked, [this, i] { CycleTo(i); });

    // Hides every panel first, so that only the one at `activePanel` is showing after the start.
    DeactivateAllPanels();
    ActivateActivePanel();
}

void ButtonTabs::OnDisable() {
    if (retainPageOnDisable) return Debug("UICycle disabled. Retaining page user left off on");

    Debug("UICycle disabled. Auto cycling back to first panel");
    CycleTo(0);
    // `CycleTo` returns early when there are no panels, and then this call alone resets the tabs.
    SetTab(0);
}

Object* ButtonTabs::CurrentPanel() const {
    // `activePanel` is public and may be out of range, so callers get null instead of a bad
    // access.
    return activePanel >= 0 && activePanel < Count() ? panels.panels[activePanel].Get() : nullptr;
}

void ButtonTabs::SwitchTo(int panel, std::string_view step) {
    // The old panel must be hidden before `activePanel` changes, because `CurrentPanel` looks it
    // up by that index.
    if (Object* current = CurrentPanel()) {
        Debug("{} set inactive in {}", current->Name, step);
        current->SetActive(false);
    }

    activePanel = panel;
    SetTab(panel);
    ActivateActivePanel();
}

} // namespace client
