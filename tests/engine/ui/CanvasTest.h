#pragma once

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "tests/support/HarnessTest.h"

namespace engine::ui {

/// A screen canvas of 1920 × 1080, at a pixel to a unit.
class CanvasTest : public support::HarnessTest {
protected:
    static constexpr TextStyle Style{.Size = 40};

    CanvasTest() {
        SetScreenSize(ScreenCanvas::ReferenceSize);
        canvas.Add<ScreenCanvas>();
    }

    Object& Show(const Element& element) {
        Object& made = element.Build(canvas);
        Step();
        return made;
    }

    /// In whole screen pixels: left, top, width and height, measured from the upper left corner.
    std::array<int, 4> PlaceOf(std::string_view name) const {
        const Rect rect = Get(name).Require<Box>().ScreenRect();
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        return {whole(rect.Min.x), whole(ScreenCanvas::ReferenceSize.y - rect.Max.y), whole(rect.Width()),
                whole(rect.Height())};
    }

    Object& canvas = World::Current().PersistentScene().CreateObject("Canvas");
};

} // namespace engine::ui
