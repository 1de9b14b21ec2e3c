#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel {

constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

struct Vec2 {
    float X = 0;
    float Y = 0;

    float Length() const { return std::hypot(X, Y); }

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

/// An upright rectangle, from its bottom left corner.
struct Rect {
    Vec2 Min;
    Vec2 Size;

    constexpr Vec2 Max() const { return Min + Size; }
    constexpr Vec2 Center() const { return Min + Size * 0.5f; }
    /// The point at a share of the width and of the height.
    constexpr Vec2 At(Vec2 share) const { return Min + Size * share; }
    constexpr bool Contains(Vec2 p) const { return p.X >= Min.X && p.X < Max().X && p.Y >= Min.Y && p.Y < Max().Y; }
    constexpr bool Overlaps(const Rect& other) const {
        return Min.X < other.Max().X && other.Min.X < Max().X && Min.Y < other.Max().Y && other.Min.Y < Max().Y;
    }
    bool operator==(const Rect&) const = default;
};

/// What two rectangles share, which has no size when they lie apart.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.Min.X, b.Min.X), std::max(a.Min.Y, b.Min.Y)};
    const Vec2 max{std::min(a.Max().X, b.Max().X), std::min(a.Max().Y, b.Max().Y)};
    return {min, {std::max(max.X - min.X, 0.0f), std::max(max.Y - min.Y, 0.0f)}};
}

/// Each channel runs from 0 to 1; alpha is not multiplied in.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

/// Maps one node's space into another's: where its two axes point and where its origin lies.
struct Transform {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin;

    static Transform From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0)
            return {{scale.X, 0}, {0, scale.Y}, position};
        const float cos = std::cos(degrees * RADIANS_PER_DEGREE);
        const float sin = std::sin(degrees * RADIANS_PER_DEGREE);
        return {Vec2{cos, sin} * scale.X, Vec2{-sin, cos} * scale.Y, position};
    }

    constexpr Vec2 Direction(Vec2 v) const { return AxisX * v.X + AxisY * v.Y; }
    constexpr Vec2 Point(Vec2 p) const { return Origin + Direction(p); }
    constexpr Transform operator*(const Transform& inner) const {
        return {Direction(inner.AxisX), Direction(inner.AxisY), Point(inner.Origin)};
    }

    /// The way back. A space scaled to nothing has none, and maps everything to its origin.
    constexpr Transform Inverse() const {
        const float determinant = AxisX.X * AxisY.Y - AxisX.Y * AxisY.X;
        if (determinant == 0)
            return {{}, {}, {}};
        Transform inverse{Vec2{AxisY.Y, -AxisX.Y} / determinant, Vec2{-AxisY.X, AxisX.X} / determinant, {}};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }

    /// The smallest upright rectangle around a mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size{std::abs(AxisX.X * rect.Size.X) + std::abs(AxisY.X * rect.Size.Y),
                        std::abs(AxisX.Y * rect.Size.X) + std::abs(AxisY.Y * rect.Size.Y)};
        return {Point(rect.Center()) - size * 0.5f, size};
    }
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// None of these clamps `t`: eases overshoot.
constexpr float Lerp(float from, float to, float t) {
    return from * (1 - t) + to * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.X, to.X, t), Lerp(from.Y, to.Y, t)};
}

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

} // namespace vantrel
