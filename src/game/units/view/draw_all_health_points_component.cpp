/*
 * Appends each bar to the frame's draw queue as two camera-facing rectangles, and does nothing
 * without a queue or a main camera.
 */
#include "game/units/view/draw_all_health_points_component.h"

#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/material.h"

namespace varnokast {

void DrawAllHealthPointsComponent::AddHealthBarToDraw(float level, Color color, Vec3 position, float widthFactor) const {
  DrawQueue* queue = DrawQueue::Find();
  const Ref<Camera> camera = queue ? Camera::Main() : nullptr;
  if (!camera) return;

  std::vector<LooseVertex>& corners = queue->CornersFor(*materialHealthBar, {});
  const Quat facing = camera->GetObject().Rotation();
  const auto fill = [&](Vec2 low, Vec2 high, Color tint) {
    // Two triangles that share the diagonal from low to high.
    for (const Vec2 corner : {low, {low.x, high.y}, high, low, high, {high.x, low.y}}) {
      corners.push_back({position + facing * Vec3(corner, 0), {}, tint});
    }
  };
  const Vec2 half = sizeBar * Vec2(widthFactor, 1) / 2.0f;
  fill(-half - border, half + border, colorBackground);
  // A bar 1 wide at level 0.25 is filled from -0.5 to -0.25, from its left end.
  fill(-half, {Lerp(-half.x, half.x, level), half.y}, color);
}

}  // namespace varnokast
