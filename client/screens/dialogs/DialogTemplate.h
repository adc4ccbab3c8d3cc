/*
 * Declares the builder that lays out a DialogInterface through its handles.
 */
#pragma once

#include "client/screens/dialogs/DialogInterface.h"
#include "engine/ui/Element.h"

namespace client {

ui::Element DialogTemplate(DialogInterface& panel);

} // namespace client
