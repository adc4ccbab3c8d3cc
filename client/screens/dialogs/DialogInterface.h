#pragma once

#include "client/core/widgets/CatalogImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "rules/quests/QuestPrototype.h"

namespace client {

/// One line of a quest's dialogue: who says it, on which side, and the button to go on. A speaker on the right is the
/// whole panel mirrored; the bubble, mirrored once more, reads as it should.
class DialogInterface final : public Component {
public:
    static constexpr Vec2 LeftScale{1, 1};
    static constexpr Vec2 RightScale{-1, 1};
    static constexpr Color LeftColor{0.4117647f, 0.78431374f, 0.2627451f, 1};
    static constexpr Color RightColor{0.91764706f, 0.24313726f, 0.17254902f, 1};

    Handle<Object> Bubble;
    /// The portrait with the name.
    Handle<Object> Actor;
    Handle<CatalogImage> ActorImage;
    Handle<ui::Text> ActorName;
    Handle<ui::LocalizedText> ActorNameLocalized;
    Handle<ui::LocalizedText> TextLocalized;
    Handle<ui::Button> NextButton;

    Event<> OnClick;

    /// Shows the portrait once it has loaded, and then the rest; a later fragment overtakes one still loading.
    Task<> LoadFragment(DialogFragment fragment);

protected:
    void OnCreate() override;

private:
    int _loads = 0;
};

} // namespace client
