/*
 * Switches panels through a single path: clicks, cycling and the start all go to NotifyTabClicked,
 * which hides the other panels before it shows the new one. OnStart gives the listed tabs their
 * link to the group, which a tab needs to report a click.
 */
#include "client/core/widgets/TabGroup.h"

#include <algorithm>

namespace client {

void Tab::OnPointerClick(PointerEventData&) {
    if (TabGroup) TabGroup->NotifyTabClicked(*this);
}

void TabGroup::NotifyTabClicked(Tab& clicked) {
    if (ActiveTab == &clicked) return;

    for (const Handle<Tab>& tab : Tabs) {
        if (tab == &clicked) continue;
        tab->SetActive(false);
        // Called for every other tab, not just the one that was active; ActiveTab still holds the
        // former tab here.
        OnTabDeactivated(*tab);
    }

    clicked.SetActive(true);
    ActiveTab = clicked;
    OnTabActivated(clicked);
}

void TabGroup::AddTab(Tab& tab) {
    if (std::ranges::find(Tabs, &tab, &Handle<Tab>::Get) == Tabs.end()) Tabs.emplace_back(tab);
}

void TabGroup::RemoveTab(Tab& tab) {
    std::erase(Tabs, Handle(tab));
}

void TabGroup::OnStart() {
    for (const Handle<Tab>& tab : Tabs) tab->TabGroup = this;
    if (!Tabs.empty()) NotifyTabClicked(ActiveTab ? *ActiveTab : *Tabs.front());
}

void TabGroup::CycleBy(int step) {
    const auto active = std::ranges::find(Tabs, ActiveTab.Get(), &Handle<Tab>::Get);
    if (active == Tabs.end()) return;

    const auto count = std::ssize(Tabs);
    // Adding the count keeps the index from going negative: from the first of 3 tabs, a step of -1
    // gives (0 - 1 + 3) % 3 = 2.
    NotifyTabClicked(*Tabs[(active - Tabs.begin() + step + count) % count]);
}

} // namespace client
