#include "client/screens/dialogs/DialogInterface.h"

namespace client {

void DialogInterface::OnCreate() {
    Listen(NextButton->Clicked, [this] { OnClick.Raise(); });
}

void DialogInterface::LoadFragment(const DialogFragment& fragment) {
    const bool isLeft = fragment.Layout == DialogLayout::Left;
    // A portrait that is missing leaves the image hidden.
    ActorImage->LoadImage("Actor/" + fragment.Actor.Text());
    ActorNameLocalized->SetReferenceKey("actor." + fragment.Actor.Text());
    // The name is the window's title; the panel may not have been shown yet.
    ActorName = ActorNameLocalized->GetText();
    ActorName->SetColor(isLeft ? LeftColor : RightColor);
    TextLocalized->SetReferenceKey(fragment.Text);
    Actor->SetSiblingIndex(isLeft ? 0 : Bubble->SiblingIndex() + 1);
}

} // namespace client
