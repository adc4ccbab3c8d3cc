#include "client/screens/dialogs/DialogInterface.h"

#include "engine/data/Json.h"

namespace client {

void DialogInterface::OnCreate() {
    Listen(NextButton->Clicked, [this] { OnClick.Raise(); });
}

Task<> DialogInterface::LoadFragment(DialogFragment fragment) {
    const int load = ++_loads;
    try {
        co_await ActorImage->LoadImageAsync("Actor/" + fragment.Actor.Text());
    } catch (const DataError&) { // NOLINT(bugprone-empty-catch): the catalogue has logged what is missing.
        // Without a portrait the line is still said.
    }
    if (load != _loads) co_return;

    const bool isLeft = fragment.Layout == DialogLayout::Left;
    ActorNameLocalized->SetReferenceKey("actor." + fragment.Actor.Text());
    // The name is the window's title; the panel may not have been shown yet.
    ActorName = ActorNameLocalized->GetText();
    ActorName->SetColor(isLeft ? LeftColor : RightColor);
    TextLocalized->SetReferenceKey(fragment.Text);

    const Vec2 scale = isLeft ? LeftScale : RightScale;
    Bubble->SetLocalScale(scale);
    GetObject().SetLocalScale(scale);
    // The name and the button lie outside the bubble, and are turned back as it is.
    ActorNameLocalized->GetObject().SetLocalScale(scale);
    NextButton->GetObject().SetLocalScale(scale);
}

} // namespace client
