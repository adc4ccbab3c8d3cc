/*
 * Declares the function that builds the loading overlay's elements and binds its handles.
 */
#pragma once

#include "client/core/loading/SceneLoader.h"
#include "engine/ui/Element.h"

namespace client {

ui::Element SceneLoaderTemplate(SceneLoader& overlay);

} // namespace client
