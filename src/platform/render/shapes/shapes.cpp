/*
 * Each shape becomes an outline, then a flat list of triangle corners. Stroked shapes go through
 * Polyline and the mesher, a disc through Fill, and both end in Submit, which moves the corners
 * into the world and appends them to the draw queue's list for the pen's material and layer.
 */
#include "platform/render/shapes/shapes.h"

#include "platform/render/draw_queue.h"

namespace varnokast {
namespace {

std::vector<Vec2> ArcAround(Vec2 center, float radius, float fromDegrees, float toDegrees) {
  std::vector<Vec2> points = ArcOutline(radius, fromDegrees, toDegrees);
  for (Vec2& point : points) point += center;
  return points;
}

}  // namespace

void Pen::Disc(Vec2 center, float radius) const { Fill(ArcAround(center, radius, 0, 360), center); }

void Pen::Ring(Vec2 center, float radius) const { Polyline(ArcAround(center, radius, 0, 360), true); }

void Pen::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees) const {
  Polyline(ArcAround(center, radius, fromDegrees, toDegrees), false);
}

void Pen::Polyline(std::span<const Vec2> points, bool closed) const {
  // Saves the meshing when nothing can be drawn. Submit looks again, since Fill reaches it without
  // this check.
  if (!DrawQueue::Find()) return;
  std::vector<Vec2> triangles;
  Stroke(points, closed, thickness, dashes, triangles);
  Submit(triangles);
}

void Pen::RoundedRectangle(Vec2 center, Vec2 size, float cornerRadius) const {
  Polyline(RoundedRectangleOutline(center, size, cornerRadius), true);
}

void Pen::Fill(std::span<const Vec2> outline, Vec2 center) const {
  std::vector<Vec2> triangles;
  for (size_t index = 0; index < outline.size(); ++index) {
    // The modulo closes the fan: with 4 points, the last triangle takes points 3 and 0.
    triangles.insert(triangles.end(), {center, outline[index], outline[(index + 1) % outline.size()]});
  }
  Submit(triangles);
}

void Pen::Submit(std::span<const Vec2> triangles) const {
  DrawQueue* queue = DrawQueue::Find();
  if (!queue) return;
  std::vector<LooseVertex>& corners =
      queue->CornersFor(Material::Named(throughObstacles ? "shape_on_top" : "shape"), layer);
  // Lifted before it is placed, so a tilted pen still clears its own plane.
  for (const Vec2 point : triangles) corners.push_back({TransformPoint(placement, FromXZ(point, kLift)), {}, color});
}

}  // namespace varnokast
