#pragma once

#include "client/core/widgets/CatalogImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "rules/quests/QuestPrototype.h"

namespace client {

/// One line of a quest's dialogue: who says it, on which side, and the button to go on. The speaker stands on the
/// side of the fragment's layout, with the speech beside them.
class DialogInterface final : public Component {
public:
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

    void LoadFragment(const DialogFragment& fragment);

protected:
    void OnCreate() override;
};

} // namespace client
