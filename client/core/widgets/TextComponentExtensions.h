#pragma once

#include "client/core/Namespaces.h"
#include "engine/format/CompositeFormat.h"
#include "engine/ui/graphics/Text.h"

namespace client {

/// Writes formatted values into a text without making a string:
///
///     static const CompositeFormat Progress("{0}/{1}");
///     SetTextFormat(*Count, Progress, done, total);
template <class... Values>
void SetTextFormat(ui::Text& text, const CompositeFormat& format, const Values&... values) {
    ScratchText scratch;
    format.AppendTo(scratch, {values...});
    text.SetText(scratch.View());
}

} // namespace client
