#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

// x runs to the right and y upward, in the world and on the screen alike; z runs away from the camera.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 Min{0}, Max{0};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }

    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }

    bool Overlaps(const Rect& other) const {
        return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y && other.Min.y <= Max.y;
    }

    Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Grown(Vec2 eachSide) const { return {Min - eachSide, Max + eachSide}; }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box in the world. Nothing in a flat game has depth.
using Bounds = Rect;

/// A flat transformation: the images of the two axes and of the origin.
struct Affine {
    Vec2 X{1, 0}, Y{0, 1}, Origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const {
        return {X.x * point.x + Y.x * point.y + Origin.x, X.y * point.x + Y.y * point.y + Origin.y};
    }

    /// `inner` is applied first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), *this * inner.Origin};
    }

    /// The smallest upright rectangle around the transformed one.
    Rect operator*(const Rect& rect) const;

    Vec2 Direction(Vec2 vector) const { return {X.x * vector.x + Y.x * vector.y, X.y * vector.x + Y.y * vector.y}; }

    /// A transformation that flattens the plane has no inverse; it gives one that only undoes the move.
    Affine Inverse() const;
};

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

} // namespace engine
