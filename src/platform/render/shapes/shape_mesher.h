#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/describe.h"
#include "platform/base/math.h"

namespace varnokast {

/// Dashes with round ends, stretched a little so that a whole number of them fits the outline.
struct Dashes {
  float length = 0.5f;  ///< metres
  float spacing = 0.15f;  ///< metres
  float offset = 0;  ///< how far they have crept along the outline, in periods
  RECORD(Dashes, (length, spacing, offset))
};

/// Appends the corners of the triangles that cover a flat outline of the given thickness.
void Stroke(std::span<const Vec2> outline, bool closed, float thickness, const std::optional<Dashes>& dashes,
            std::vector<Vec2>& triangles);

/// Points on a circle around the origin, both ends included. Angles run from X towards Y.
std::vector<Vec2> ArcOutline(float radius, float fromDegrees, float toDegrees);

std::vector<Vec2> RoundedRectangleOutline(Vec2 center, Vec2 size, float cornerRadius);

}  // namespace varnokast
