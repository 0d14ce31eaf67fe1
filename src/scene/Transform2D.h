#pragma once

#include "scene/Vec2.h"

// A node's placement in the work area: centre, scale and counter-clockwise rotation in degrees.
struct Transform2D {
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;

    // The placement of a child given in this transform's local space.
    Transform2D Combine(Vec2 localPosition, Vec2 localScale, float localRotation) const;
    // A work-area point expressed in this transform's local space (inverse of Combine's mapping).
    Vec2 ToLocal(Vec2 world) const;
};
