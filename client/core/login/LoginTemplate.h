/*
 * Declares the function that builds the login screen's elements and binds its buttons.
 */
#pragma once

#include "client/core/login/LoginInterface.h"
#include "engine/ui/Element.h"

namespace client {

ui::Element LoginTemplate(LoginInterface& screen);

} // namespace client
