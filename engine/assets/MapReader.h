#pragma once

#include "engine/assets/ObjectTemplate.h"

namespace engine {

class Assets;
class Json;

/// Reads a `.tmj` file.
ObjectTemplate ReadMap(Assets& assets, const std::string& key, const Json& json);

} // namespace engine
