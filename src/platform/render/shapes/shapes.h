#pragma once

#include "platform/base/color.h"
#include "platform/render/shapes/shape_mesher.h"
#include "platform/scene/layer.h"

namespace varnokast {

/// Draws flat outlines for this frame, sized in metres. It draws on the ground's plane: the X and Y of a point are the
/// world's X and Z, moved by `placement`.
struct Pen {
  /// How far above its plane it draws, just clear of the ground, with which it would otherwise flicker.
  static constexpr float kLift = 0.06f;

  Color color;
  float thickness = 0.1f;
  std::optional<Dashes> dashes;
  bool throughObstacles = false;  ///< also where something stands in front
  Layer layer;
  Mat4 placement;

  void Disc(Vec2 center, float radius) const;
  void Ring(Vec2 center, float radius) const;
  /// Angles run from X towards Y.
  void Arc(Vec2 center, float radius, float fromDegrees, float toDegrees) const;
  void Line(Vec2 from, Vec2 to) const { Polyline(std::array{from, to}, false); }
  void Polyline(std::span<const Vec2> points, bool closed) const;
  void RoundedRectangle(Vec2 center, Vec2 size, float cornerRadius) const;

 private:
  void Fill(std::span<const Vec2> outline, Vec2 center) const;
  void Submit(std::span<const Vec2> triangles) const;

  RECORD(Pen, (color, thickness, dashes, throughObstacles, layer))
};

}  // namespace varnokast
