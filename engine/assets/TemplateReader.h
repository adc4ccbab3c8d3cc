#pragma once

#include "engine/assets/ObjectTemplate.h"

namespace engine {

class Assets;
class Json;

/// Reads a `.object.json` file.
ObjectTemplate ReadTemplate(Assets& assets, const std::string& key, const Json& json);

/// The template that shows the sprite and has its rectangle as a collider.
ObjectTemplate TemplateOf(const Sprite& sprite);

} // namespace engine
