#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

/// Where a template puts a component that it makes: into a handle, onto a list of handles, or with `{}` nowhere.
/// The handle may also be to a base of the component, or to its object.
template <class T>
class Slot {
public:
    Slot() = default;

    template <class U>
        requires std::derived_from<T, U> || std::same_as<U, Object>
    Slot(Handle<U>& handle) : _put([&handle](T& made) { handle = As<U>(made); }) {}

    template <class U>
        requires std::derived_from<T, U> || std::same_as<U, Object>
    Slot(std::vector<Handle<U>>& list) : _put([&list](T& made) { list.emplace_back(As<U>(made)); }) {}

    void Put(T& made) const {
        if (_put) _put(made);
    }

private:
    template <class U>
    static U& As(T& made) {
        if constexpr (std::derived_from<T, U>) {
            return made;
        } else {
            return made.GetObject();
        }
    }

    std::function<void(T&)> _put;
};

/// The description of one object with a box, and of all below it. Each method gives a copy with one thing more, and
/// what is said later wins. Elements.h has the ones to start from.
class Element {
public:
    /// An empty box.
    Element() = default;

    /// Makes the object as the parent's last child.
    Object& Build(Object& parent) const;

    /// Sets up an object that exists.
    void ApplyTo(Object& object) const;

    Element Named(std::string name) const;
    Element Hidden() const;

    /// Adds children, drawn in this order over the element itself.
    Element Holding(std::vector<Element> children) const;

    /// Points a handle at the object, or at its component of that class.
    template <class T>
    Element Bind(Handle<T>& handle) const {
        return With<T>([&handle](T& target) { handle = target; });
    }

    template <class T>
    Element Bind(std::vector<Handle<T>>& list) const {
        return With<T>([&list](T& target) { list.emplace_back(target); });
    }

    /// Adds a component.
    template <class T>
    Element Add(Slot<T> slot = {}) const {
        return Then([slot](Object& object) { slot.Put(object.Add<T>()); });
    }

    /// Runs a function on the object, or on its component of that class, while it is being made.
    template <class T, class Action>
    Element With(Action action) const {
        if constexpr (std::same_as<T, Object>) {
            return Then(std::move(action));
        } else {
            return Then([action](Object& object) { action(object.Require<T>()); });
        }
    }

    // Its own size. Without one, it fills a stack and the breadth of a row or column, and else follows its content.
    Element Width(float width) const;
    Element Height(float height) const;
    Element Size(float width, float height) const { return Width(width).Height(height); }
    Element Size(float side) const { return Size(side, side); }
    Element MinSize(float width, float height) const;
    Element MaxWidth(float width) const;
    Element MaxHeight(float height) const;

    /// Takes a share of the room that is left in its row or column.
    Element Flex(float share = 1) const;

    /// Keeps the size of its content, and stands at that point of its room: `At(TopRight)`.
    Element At(Vec2 point) const { return AlignX(point.x).AlignY(point.y); }

    /// The same for one axis, from 0 (left, bottom) to 1.
    Element AlignX(float fraction) const;
    Element AlignY(float fraction) const;

    /// Leaves the parent's flow, and has these fractions of the parent as its room; by default all of it.
    Element Anchors(Rect fractions = {BottomLeft, TopRight}) const;

    /// Leaves the parent's flow and puts its own point `own` on the parent's point: `Pin(Bottom, Top)` hangs below.
    Element Pin(Vec2 onParent, Vec2 own) const { return Anchors({onParent, onParent}).At(own); }

    /// Stands where code puts its object, with that point of it.
    Element Free(Vec2 pivot = Center) const;

    Element Margin(Insets margin) const;
    Element Offset(float x, float y) const;

    // How it places its children.
    Element Flowing(Flow flow) const;
    Element Padding(Insets padding) const;
    Element Gap(float gap) const;

    /// Where a row's or column's children stand when room is left, from 0 (left, top) to 1.
    Element Justify(float fraction) const;
    Element Centered() const { return Justify(0.5f); }

    /// Gives it an image that fills it.
    Element Background(std::string spriteKey, float borderScale = 1) const;

    /// The colour of its image or text.
    Element Tint(Color color) const;
    Element Alpha(float alpha) const;

    /// Where its text stands within it.
    Element TextAt(Vec2 point) const;
    Element MaxLines(int lines) const;

    /// Keeps taps from what lies behind it.
    Element BlockTaps() const;
    Element Clip() const;

private:
    struct Step {
        std::shared_ptr<const Step> Previous;
        std::function<void(Object&)> Run;
    };

    Element Then(std::function<void(Object&)> run) const;

    template <class Change>
    Element Placed(Change change) const;

    template <class Change>
    Element Arranged(Change change) const;

    static void Run(const Step* step, Object& object);

    std::shared_ptr<const Step> _last;
};

/// The name of a component's class without its namespace, for the object that carries it.
std::string ObjectNameOf(const std::type_info& type);

/// An object with a component `T` and the look that `describe(T&)` gives it, which binds the component's handles.
template <class T, class Describe>
    requires(!std::same_as<Describe, Element (*)(T&)>)
Element Embed(std::type_identity_t<Slot<T>> slot, Describe describe) {
    return Element().Named(ObjectNameOf(typeid(T))).template With<Object>([slot, describe](Object& object) {
        T& component = object.Add<T>();
        slot.Put(component);
        describe(component).ApplyTo(object);
    });
}

/// With a plain function, `T` need not be named.
template <class T>
Element Embed(std::type_identity_t<Slot<T>> slot, Element (*describe)(T&)) {
    return Embed<T>(std::move(slot), std::function(describe));
}

/// The same as a template for a binding, a pool or a list: `TemplateOf(GuildCreateTemplate)`.
template <class T, class Describe>
Template<T> TemplateOf(Describe describe) {
    return [describe](Object& parent) -> T& {
        Handle<T> made;
        Embed<T>(made, describe).Build(parent);
        return *made;
    };
}

template <class T>
Template<T> TemplateOf(Element (*describe)(T&)) {
    return TemplateOf<T, Element (*)(T&)>(describe);
}

/// A template without a component of its own, as for the rows of an adapter.
Template<Box> TemplateOf(Element element);

} // namespace engine::ui
