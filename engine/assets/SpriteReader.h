#pragma once

#include "engine/clips/Figure.h"

// Reads the descriptions that the content build writes for each drawing.
namespace engine {

class Assets;
class Json;

Sprite ReadSprite(Assets& assets, const std::string& key, const Json& json);
Figure ReadFigure(Assets& assets, const std::string& key, const Json& json);

} // namespace engine
