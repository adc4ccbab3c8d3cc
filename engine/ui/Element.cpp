/*
 * Turns an immutable description into objects. Each fluent method adds a step to a chain, and
 * nothing happens to an object until `Build` or `ApplyTo` runs the chain on it, oldest step first.
 * Children are built by a step of their parent, so one call makes the whole tree. An element can
 * be built many times, so its steps must leave what they captured intact.
 */
#include "engine/ui/Element.h"

#include "engine/assets/Assets.h"
#include "engine/base/TypeName.h"

namespace engine::ui {

Object& Element::Build(Object& parent) const {
    Object* made = nullptr;
    // `made` is set inside the function and read after it, so the function must have run by the
    // time `BuildTogether` returns. The calls nest: `ApplyTo` makes another, and so does every
    // child.
    BuildTogether([&] {
        made = &parent.CreateChild("Box");
        ApplyTo(*made);
    });
    return *made;
}

void Element::ApplyTo(Object& object) const {
    BuildTogether([&] {
        // Comes before the steps, since most of them require a `Box`. An object that already has
        // one keeps it.
        object.GetOrAdd<Box>();
        Run(_last.get(), object);
    });
}

// The chain links from newest to oldest, so the recursion goes to the far end first and runs the
// steps on its way back. That is why `Width(10).Width(20)` leaves 20. It goes one call deep for
// each step.
void Element::Run(const Step* step, Object& object) {
    if (!step) return;
    Run(step->Previous.get(), object);
    step->Run(object);
}

// The longer element shares the existing chain instead of copying it. Steps are const once made,
// so two elements that branch off the same one do not affect each other.
Element Element::Then(std::function<void(Object&)> run) const {
    Element longer;
    longer._last = std::make_shared<Step>(Step{_last, std::move(run)});
    return longer;
}

// Defined here and not in the header, so `Placed` and `Arranged` can only be used within this
// file.
template <class Change>
Element Element::Placed(Change change) const {
    return With<Box>([change](Box& box) { change(box.EditPlacement()); });
}

template <class Change>
Element Element::Arranged(Change change) const {
    return With<Box>([change](Box& box) { change(box.EditArrangement()); });
}

Element Element::Named(std::string name) const {
    return Then([name = std::move(name)](Object& object) { object.Name = name; });
}

Element Element::Hidden() const {
    return Then([](Object& object) { object.SetActive(false); });
}

// Adds to what is there, unlike the setters: a second `Holding` puts its children after those of
// the first.
Element Element::Holding(std::vector<Element> children) const {
    return Then([children = std::move(children)](Object& object) {
        for (const Element& child : children) child.Build(object);
    });
}

Element Element::Width(float width) const {
    return Placed([=](Placement& placement) { placement.Size.x = width; });
}

Element Element::Height(float height) const {
    return Placed([=](Placement& placement) { placement.Size.y = height; });
}

Element Element::MinSize(float width, float height) const {
    return Placed([=](Placement& placement) { placement.MinSize = {width, height}; });
}

Element Element::MaxWidth(float width) const {
    return Placed([=](Placement& placement) { placement.MaxSize.x = width; });
}

Element Element::MaxHeight(float height) const {
    return Placed([=](Placement& placement) { placement.MaxSize.y = height; });
}

Element Element::Flex(float share) const {
    return Placed([=](Placement& placement) { placement.Flex = share; });
}

// Also ends stretching, but on this axis alone; the other keeps its setting.
Element Element::AlignX(float fraction) const {
    return Placed([=](Placement& placement) {
        placement.Stretches.x = false;
        placement.Align.x = fraction;
    });
}

Element Element::AlignY(float fraction) const {
    return Placed([=](Placement& placement) {
        placement.Stretches.y = false;
        placement.Align.y = fraction;
    });
}

Element Element::Anchors(Rect fractions) const {
    return With<Box>([=](Box& box) { box.SetAnchors(fractions); });
}

Element Element::Free(Vec2 pivot) const {
    return Placed([=](Placement& placement) {
        placement.Mode = Position::Free;
        placement.Pivot = pivot;
    });
}

Element Element::Margin(Insets margin) const {
    return Placed([=](Placement& placement) { placement.Margin = margin; });
}

Element Element::Offset(float x, float y) const {
    return Placed([=](Placement& placement) { placement.Offset = {x, y}; });
}

Element Element::Flowing(Flow flow) const {
    return Arranged([=](Arrangement& arrangement) { arrangement.Kind = flow; });
}

Element Element::Padding(Insets padding) const {
    return Arranged([=](Arrangement& arrangement) { arrangement.Padding = padding; });
}

Element Element::Gap(float gap) const {
    return Arranged([=](Arrangement& arrangement) { arrangement.Gap = gap; });
}

Element Element::Justify(float fraction) const {
    return Arranged([=](Arrangement& arrangement) { arrangement.Justify = fraction; });
}

// Reuses an image that is there, so a second call replaces the sprite. An empty key clears the
// sprite without asking the assets.
Element Element::Background(std::string spriteKey, float borderScale) const {
    return Then([key = std::move(spriteKey), borderScale](Object& object) {
        Image& image = object.GetOrAdd<Image>();
        image.SetSprite(key.empty() ? nullptr : Assets::Current().Load<Sprite>(key));
        image.BorderScale = borderScale;
    });
}

// Requires a graphic, so this must follow the step that adds one, as in
// `Background(key).Tint(color)`. `TextAt` and `MaxLines` need a `Text` in the same way.
Element Element::Tint(Color color) const {
    return With<Graphic>([=](Graphic& graphic) { graphic.SetColor(color); });
}

Element Element::Alpha(float alpha) const {
    return With<Box>([=](Box& box) { box.Alpha = alpha; });
}

Element Element::TextAt(Vec2 point) const {
    return With<Text>([=](Text& text) { text.EditStyle().Align = point; });
}

Element Element::MaxLines(int lines) const {
    return With<Text>([=](Text& text) { text.EditStyle().MaxLines = lines; });
}

Element Element::BlockTaps() const {
    return With<Box>([](Box& box) { box.IsTapTarget = true; });
}

Element Element::Clip() const {
    return With<Box>([](Box& box) { box.ClipsChildren = true; });
}

// For `engine::ui::ScrollView` the last colon is at 11, so the name is cut from 12 on. Without a
// colon `npos + 1` wraps to 0 and the whole name stays.
std::string ObjectNameOf(const std::type_info& type) {
    const std::string name = TypeName(type);
    return name.substr(name.rfind(':') + 1);
}

// The template owns the description, and each call makes a new object from it. The `Box` it
// returns is there because `ApplyTo` sees to it.
Template<Box> TemplateOf(Element element) {
    return [element = std::move(element)](Object& parent) -> Box& { return element.Build(parent).Require<Box>(); };
}

} // namespace engine::ui
