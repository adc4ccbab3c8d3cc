/*
 * Finds objects by path, reads their texts and looks for places where a finger would meet them.
 * Searches walk the persistent scene and then the active one, parents before children, and leave
 * out inactive branches. A place to tap is found by sampling an object's areas and asking the
 * engine's own picking what lies there, so covered objects yield no point. Get and PointOn throw
 * with a description of what is there instead, which makes a failed test readable.
 */
#include "engine/drawing/Camera.h"
#include "engine/drawing/Graphics.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Box.h"
#include "engine/ui/lists/Scroller.h"
#include "tests/support/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace support {

using namespace engine;

namespace {

std::vector<Object*> Roots() {
    const World& world = World::Current();
    // The persistent scene comes first, so of two matches Find gives the one there. Between scenes
    // there may be no active one.
    std::vector roots{&world.PersistentScene().Root()};
    if (world.ActiveScene()) roots.push_back(&world.ActiveScene()->Root());
    return roots;
}

bool Matches(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as the
    // name.
    if (object.Name != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;

    // The names need not be direct parents: "QuestsView/Tasks" matches a Tasks at any depth below
    // a QuestsView. Every ancestor is tried with the rest of the path, so a nearer one of the same
    // name whose own parents do not fit does not end the search.
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

void Collect(Object& object, std::string_view path, std::vector<Object*>& found) {
    // An inactive object hides all below it, so its whole branch is left out, even children that
    // are active themselves.
    if (!object.IsActiveSelf()) return;

    if (Matches(object, path)) found.push_back(&object);
    for (Object* child : object.Children()) Collect(*child, path, found);
}

void CollectTexts(const Object& object, std::vector<std::string>& texts) {
    object.ForEachInChildren<ui::Text>([&](const ui::Text& text) {
        if (text.IsActiveAndEnabled() && !text.GetText().empty()) texts.push_back(text.GetText());
    });
}

/// Where on the screen the object may be met: its box, or else its colliders.
std::vector<Rect> AreasOf(const Object& object) {
    // A box settles it alone; colliders count just for objects of the world, and without a main
    // camera they give no area.
    if (const auto* box = object.Get<ui::Box>()) return {box->ScreenRect()};

    std::vector<Rect> areas;
    object.ForEachInChildren<Collider>([&](const Collider& collider) {
        if (const Camera* camera = Camera::Main()) areas.push_back(camera->WorldToScreen() * collider.GetBounds());
    });
    return areas;
}

/// Points spread over the area, the nearest to its middle first.
std::vector<Vec2> SamplePoints(const Rect& area, int reach) {
    std::vector<Vec2> offsets;
    for (int x = -reach; x <= reach; ++x) {
        for (int y = -reach; y <= reach; ++y) offsets.emplace_back(x, y);
    }
    std::ranges::sort(offsets, {}, [](Vec2 offset) { return glm::length(offset); });

    // A reach of 5 gives 11 by 11 points, one eleventh of the area apart. The outermost lie 5/11
    // of the size from the middle, so none falls on the edge itself.
    for (Vec2& offset : offsets) offset = area.Center() + offset * area.Size() / static_cast<float>(2 * reach + 1);
    return offsets;
}

} // namespace

std::vector<Object*> Harness::FindAll(std::string_view path) const {
    std::vector<Object*> found;
    for (Object* root : Roots()) Collect(*root, path, found);
    return found;
}

Object* Harness::Find(std::string_view path) const {
    const auto found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

Object& Harness::Get(std::string_view path) const {
    Object* object = Find(path);
    if (!object)
        throw std::runtime_error(fmt::format("{} is not shown. Shown: {}", path, fmt::join(ShownTexts(), " | ")));
    return *object;
}

bool Harness::IsInteractable(std::string_view path) const {
    return Get(path).Require<ui::Control>().IsInteractable();
}

std::string Harness::TextOf(const Object& object) const {
    std::vector<std::string> texts;
    CollectTexts(object, texts);
    return fmt::to_string(fmt::join(texts, " "));
}

std::vector<std::string> Harness::ShownTexts() const {
    std::vector<std::string> texts;
    for (const Object* root : Roots()) CollectTexts(*root, texts);
    return texts;
}

std::optional<Vec2> Harness::FindPointOn(const Object& object, int reach) const {
    // Picking goes by the places of the last layout, so what changed since then has to be placed
    // first.
    ui::UiSystem::Current().LayOut();

    const Rect screen{{0, 0}, Graphics::Current().ScreenSize()};
    for (const Rect& area : AreasOf(object)) {
        if (!area.Overlaps(screen)) continue;

        // Only the visible part is sampled: for an object half off the screen the first try is the
        // middle of the half that shows.
        for (const Vec2 point : SamplePoints(area.Intersection(screen), reach)) {
            const Object* hit = EventSystem::Current().Pick(point).Target.Get();
            // A hit on a child counts, as for a button whose label lies on top of it.
            if (hit && hit->IsWithin(object)) return point;
        }
    }
    return std::nullopt;
}

Vec2 Harness::PointOn(const Object& object) const {
    if (const auto point = FindPointOn(object)) return *point;

    const std::vector<Rect> areas = AreasOf(object);
    // Only for the message: what lies over the middle of the first area is named as the cover.
    const Object* cover = areas.empty() ? nullptr : EventSystem::Current().Pick(areas.front().Center()).Target.Get();
    throw std::runtime_error(
        fmt::format("{} cannot be reached: {}", object.Path(),
                    cover ? "a tap there meets " + cover->Path() : "it is off the screen or takes no taps"));
}

Vec2 Harness::ScreenPointOf(Vec2 worldPoint) const {
    if (!Camera::Main()) throw std::runtime_error("The scene has no camera");
    return Camera::Main()->WorldToScreenPoint(worldPoint);
}

void Harness::ExpectFitsScreen(const Object& object, float smallestTarget) const {
    const Vec2 size = Graphics::Current().ScreenSize();
    object.ForEachInChildren<ui::Text>([](ui::Text& text) { EXPECT_FALSE(text.IsCutShort()) << text.GetText(); });
    object.ForEachInChildren<ui::Control>([&](const ui::Control& control) {
        const ui::Box& box = control.GetBox();
        // The return leaves out this one control, not the rest. Controls in a scroller may lie
        // beyond the edge, as they can be scrolled into view.
        if (!box.IsTapTarget || control.GetObject().GetInParents<ui::Scroller>()) return;
        const Rect screen = Rect{{0, 0}, size}.Grown(Vec2(0.5f));
        // The union equals the screen only if the box adds nothing to it, that is, lies within it.
        // The half pixel allows for rounding: on a width of 1280 a right edge at 1280.3 passes and
        // one at 1281 fails.
        EXPECT_EQ(box.ScreenRect().Union(screen), screen) << control.GetObject().Path();
        EXPECT_GE(std::min(box.Size().x, box.Size().y), smallestTarget) << control.GetObject().Path();
    });
}

} // namespace support
