#pragma once

#include "client/core/widgets/TabGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Placement.h"

#include <string>

namespace client {

/// The look of one tab: its background, how far in from the tab's left (x) and right (y) that background stands,
/// and the inner margins of the tab's content.
struct TabBackground {
    std::string Background;
    Vec2 Position{0};
    ui::Insets Paddings;
};

/// The first tab takes `Left`, the last `Right`, any other `Default`.
struct TabOptions {
    TabBackground Left;
    TabBackground Default;
    TabBackground Right;
    Color TextColor;
};

/// A tab of the win screen.
class BattleWinInterfaceTab final : public Tab {
public:
    struct References {
        Handle<ui::Text> Title;
        Handle<ui::Image> Background;
        Handle<ui::Image> Icon;
        Handle<Object> LayoutGroup;
    };

    References References;

    void OnPointerClick(PointerEventData& event) override;
};

/// The win screen's pages, with a pair of buttons that step through them round and round. The chosen tab and the
/// others each take their own look, by where they stand in the strip.
class BattleWinInterfaceTabs final : public TabGroup {
public:
    TabOptions ActiveTabOptions;
    TabOptions InactiveTabOptions;
    Handle<ui::Button> PrevButton;
    Handle<ui::Button> NextButton;
    /// Matched by index with `Tabs`: the page that each tab shows.
    std::vector<Handle<Object>> Pages;

    /// Does nothing for a tab of another kind.
    void ApplyOptions(BattleWinInterfaceTab* target, const TabOptions& options, int index) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnTabActivated(Tab& tab) override;
    void OnTabDeactivated(Tab& tab) override;

private:
    void Apply(Tab& tab, const TabOptions& options) const;
};

} // namespace client
