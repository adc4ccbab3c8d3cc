/*
 * Dresses the win screen's tabs by their state and their place in the strip. The activation and
 * deactivation hooks each hand their own option set to Apply, which finds the tab's index, and
 * ApplyOptions picks the left, right or middle background from that index.
 */
#include "client/battle/ui/BattleWinInterfaceTabs.h"

#include "client/core/widgets/ButtonClickSound.h"
#include "engine/assets/Assets.h"
#include "engine/sound/Sound.h"
#include "engine/ui/layout/Box.h"

#include <algorithm>

namespace client {

namespace {

void ApplyBackground(BattleWinInterfaceTab& tab, const TabBackground& background) {
    const auto& references = tab.References;
    if (references.Background) {
        references.Background->SetSprite(
            background.Background.empty() ? nullptr : Assets::Current().Load<Sprite>(background.Background));
        ui::Placement& placement = references.Background->GetObject().Require<ui::Box>().EditPlacement();
        // Both values are horizontal margins, so the top and bottom margins keep what they had.
        placement.Margin.AtMin.x = background.Position.x;
        placement.Margin.AtMax.x = background.Position.y;
    }
    if (references.LayoutGroup) {
        references.LayoutGroup->Require<ui::Box>().EditArrangement().Padding = background.Paddings;
    }
}

} // namespace

void BattleWinInterfaceTab::OnPointerClick(PointerEventData& event) {
    Sound::Current().PostEvent(ButtonClickSound::EventId);
    Tab::OnPointerClick(event);
}

void BattleWinInterfaceTabs::OnCreate() {
    Listen(PrevButton->Clicked, [this] { CycleBackward(); });
    Listen(NextButton->Clicked, [this] { CycleForward(); });
}

void BattleWinInterfaceTabs::OnStart() {
    // The shorter list ends the pairing: with 4 tabs and 3 pages, the fourth tab's Panel is left
    // as it was.
    for (std::size_t i = 0; i < Tabs.size() && i < Pages.size(); ++i) Tabs[i]->Panel = Pages[i];
    TabGroup::OnStart();
}

void BattleWinInterfaceTabs::OnTabActivated(Tab& tab) {
    Apply(tab, ActiveTabOptions);
}

void BattleWinInterfaceTabs::OnTabDeactivated(Tab& tab) {
    Apply(tab, InactiveTabOptions);
}

void BattleWinInterfaceTabs::Apply(Tab& tab, const TabOptions& options) const {
    // A tab that isn't in Tabs gets the index Tabs.size(), which is past the last one and so takes
    // the middle look.
    const auto found = std::ranges::find(Tabs, &tab, &Handle<Tab>::Get);
    ApplyOptions(dynamic_cast<BattleWinInterfaceTab*>(&tab), options, static_cast<int>(found - Tabs.begin()));
}

void BattleWinInterfaceTabs::ApplyOptions(BattleWinInterfaceTab* target, const TabOptions& options, int index) const {
    if (!target) return;
    if (target->References.Title) target->References.Title->SetColor(options.TextColor);

    const int last = static_cast<int>(Tabs.size()) - 1;
    // The first place is tested before the last, so a lone tab takes Left. Of 4 tabs, 0 takes
    // Left, 3 takes Right, and 1 and 2 take Default.
    if (index == 0) {
        ApplyBackground(*target, options.Left);
    } else if (index == last) {
        ApplyBackground(*target, options.Right);
    } else {
        ApplyBackground(*target, options.Default);
        // A middle tab's background overlaps both neighbours' ends: it is drawn over them.
        target->GetObject().SetAsLastSibling();
    }
}

} // namespace client
