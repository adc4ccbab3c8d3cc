#pragma once

#include "client/core/Namespaces.h"

namespace engine::ui {
class Text;
}

namespace client::FormatHelper {

/// Writes "1 234 567", without allocating.
void SetTextCurrency(ui::Text& text, int value);

} // namespace client::FormatHelper
