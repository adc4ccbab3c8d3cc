/*
 * Posts one click event for the button, toggle or event trigger on its object, subscribing when
 * the component is created.
 */
#include "client/core/widgets/ButtonClickSound.h"

#include "engine/sound/Sound.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/EventTrigger.h"
#include "engine/ui/controls/Toggle.h"

namespace client {

void ButtonClickSound::PlayClickSound() {
    Sound::Current().PostEvent(EventId);
}

void ButtonClickSound::OnCreate() {
    const Object& object = GetObject();
    const auto play = &ButtonClickSound::PlayClickSound;

    // The three checks are independent, so an object with several of these controls is heard
    // through each.
    if (const auto* button = object.Get<ui::Button>()) Listen(button->Clicked, play);
    if (const auto* toggle = object.Get<ui::Toggle>()) Listen(toggle->ValueChanged, play);
    if (const auto* trigger = object.Get<ui::EventTrigger>()) Listen(trigger->PointerClick, play);
}

} // namespace client
