/*
 * Turns JSON descriptions into sprites and figures. `ReadFigure` reads the picture of each part
 * through `ReadSprite`, under the figure's own key, and leaves it unset for a part without one.
 */
#include "engine/assets/SpriteReader.h"

#include "engine/assets/Values.h"

namespace engine {

namespace {

Vec2 ReadPoint(const Json& json) {
    const auto numbers = ReadNumbers(json, 2);
    return {numbers[0], numbers[1]};
}

Rect ReadRect(const Json& json) {
    const auto numbers = ReadNumbers(json, 4);
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

} // namespace

Sprite ReadSprite(Assets& assets, const std::string& key, const Json& json) {
    const int pageWidth = json["pageSize"].At(0).AsInt(), pageHeight = json["pageSize"].At(1).AsInt();
    const Vec2 page(pageWidth, pageHeight);
    const auto region = ReadNumbers(json["region"], 4);
    const Vec2 topLeft(region[0], region[1]), bottomRight = topLeft + Vec2(region[2], region[3]);
    // Both corners are tested in page pixels: on a page of 100 by 100, a region of 90, 0, 20, 10
    // ends at x = 110 and fails.
    if (const Rect whole{{0, 0}, page};
        !whole.Contains(topLeft) || !whole.Contains(bottomRight) || region[2] < 1 || region[3] < 1) {
        json["region"].Fail("not on its page");
    }

    // `Uv` runs from the lower left to the upper right corner, and the page has y down, so the
    // larger y comes first: rows 25 to 50 of a page 100 high give v from 0.5 to 0.25.
    Sprite sprite{.Key = key,
                  .Page = assets.Page(json["page"].AsString(), pageWidth, pageHeight),
                  .Frame = ReadRect(json["frame"]),
                  .Drawn = ReadRect(json["drawn"]),
                  .Uv = {Vec2(topLeft.x, bottomRight.y) / page, Vec2(bottomRight.x, topLeft.y) / page},
                  .HasPivot = json["hasPivot"].AsBool()};
    if (json["border"]) {
        const auto border = ReadNumbers(json["border"], 4);
        sprite.Border = {border[0], border[1], border[2], border[3]};
    }

    const auto outline = json["outline"].Items();
    // The outline is a flat list of x and y in turn. Starting at 1 keeps `i - 1` in range, and an
    // empty list gives no points.
    for (std::size_t i = 1; i < outline.size(); i += 2)
        sprite.Outline.emplace_back(outline[i - 1].AsFloat(), outline[i].AsFloat());
    return sprite;
}

Figure ReadFigure(Assets& assets, const std::string& key, const Json& json) {
    std::vector<Figure::Part> parts;
    for (const Json& part : json["parts"].Items()) {
        parts.push_back({.Name = part["id"].AsString(),
                         .Parent = part["parent"].AsString(),
                         .Pivot = ReadPoint(part["pivot"]),
                         .Alpha = part["alpha"].AsFloat(),
                         .Glows = part["glows"].AsBool()});
        if (const Json sprite = part["sprite"]) parts.back().Picture = ReadSprite(assets, key, sprite);
    }

    try {
        return Figure(std::move(parts));
    } catch (const std::invalid_argument& error) {
        // Reports what the figure's constructor rejects as a failure of this JSON, like the other
        // mistakes.
        json.Fail(error.what());
    }
}

} // namespace engine
