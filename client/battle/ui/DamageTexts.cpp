/*
 * Builds the floating label of a hit as a row of icon and outlined words, with one shared builder
 * behind looks that differ in letter size, colour and duration.
 */
#include "client/battle/ui/DamageTexts.h"

#include "client/core/kit/Texts.h"
#include "client/core/kit/Theme.h"

namespace client {

namespace {

ui::Element Rising(FloatingText& text, float letterSize, Color color, float seconds) {
    // The motion is set on the component itself; the returned element holds just the row.
    text.Offset = {0, 220, 0};
    text.Duration = seconds;
    const ui::Element words = kit::Words(text.Text).In(kit::styles::Outlined(letterSize)).Tint(color);
    return ui::Row({kit::Icon(text.Icon, kit::MediumIcon), words}).Gap(kit::TightGap).Free();
}

} // namespace

ui::Element DamageTextTemplate(FloatingText& text) {
    return Rising(text, 72, kit::colors::White, 1);
}
ui::Element CriticalTextTemplate(FloatingText& text) {
    return Rising(text, 96, kit::colors::Amber, 1.2f);
}
ui::Element PartialMissTextTemplate(FloatingText& text) {
    return Rising(text, 60, kit::colors::Teal, 1);
}

} // namespace client
