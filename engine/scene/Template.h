#pragma once

#include "engine/scene/Object.h"

#include <functional>

namespace engine {

/// Makes a new object under the parent, and returns its main component.
template <class T>
using Template = std::function<T&(Object& parent)>;

/// Holds back the components that `build` adds until it returns; see `World::Build`.
void BuildTogether(const std::function<void()>& build);

/// Runs a template. Its components are injected and, if active, created and enabled before this returns.
template <class Make>
auto& Instantiate(const Make& make, Object& parent) {
    std::remove_reference_t<decltype(make(parent))>* made = nullptr;
    BuildTogether([&] { made = &make(parent); });
    return *made;
}

/// The template of an object with one component.
template <class T>
Template<T> PlainTemplate(std::string name) {
    return [name = std::move(name)](Object& parent) -> T& { return parent.CreateChild(name).Add<T>(); };
}

} // namespace engine
