/*
 * Maps between a parent's local space and the work area; ToLocal undoes Combine's steps in reverse
 * order.
 */
#include "scene/Transform2D.h"

#include <cmath>
#include <numbers>

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(rad));
    const auto s = static_cast<float>(std::sin(rad));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform2D Transform2D::Combine(Vec2 localPosition, Vec2 localScale, float localRotation) const {
    Transform2D out;
    // Scale comes before rotation: at position (100, 0), scale 2 and 90 degrees, local (10, 0)
    // becomes (20, 0), then (0, 20), then (100, 20).
    out.position = position + Rotate(scale * localPosition, rotation);
    out.scale = scale * localScale;
    out.rotation = rotation + localRotation;
    return out;
}

Vec2 Transform2D::ToLocal(Vec2 world) const {
    const Vec2 v = Rotate(world - position, -rotation);
    // An axis scaled to zero cannot be inverted, so it yields 0.
    return {scale.x != 0.0f ? v.x / scale.x : 0.0f, scale.y != 0.0f ? v.y / scale.y : 0.0f};
}
