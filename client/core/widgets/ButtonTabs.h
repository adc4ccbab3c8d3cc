#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/controls/Button.h"

#include <fmt/core.h>

#include <vector>

namespace client {

/// Buttons matched by index with panels. The button of the panel that is shown cannot be pressed.
class ButtonTabs : public Component {
public:
    struct Panels {
        std::vector<Handle<ui::Button>> tabs;
        std::vector<Handle<Object>> panels;
    };

    Panels panels;
    int activePanel = 0;

    /// Otherwise the strip goes back to the first panel whenever it is hidden.
    bool retainPageOnDisable = false;

    /// Logs every step.
    bool debugMode = false;

    /// Beyond the last panel it shows the last; a negative index does nothing.
    void CycleTo(int panel);
    void CyclePanelForwards();
    void CyclePanelBackwards();

    void SetTab(int tabIndex);
    void DeactivateAllPanels();
    void ActivateActivePanel();

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    int Count() const { return static_cast<int>(panels.panels.size()); }
    Object* CurrentPanel() const;

    /// `step` names the caller in the log.
    void SwitchTo(int panel, std::string_view step);

    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const;
};

} // namespace client
