/*
 * Collects bars during a frame and turns them into coloured triangles in OnLateUpdate, which then
 * empties the list. Callers must therefore add their bars again each frame.
 */
#include "game/buildings/view/draw_all_health_points_component.h"

#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/material.h"

namespace varnokast {

void DrawAllHealthPointsComponent::AddHealthBarToDraw(float level, Color color, Vec3 position, float width) {
  constexpr size_t kMostBars = 300;
  if (bars.size() < kMostBars) bars.push_back({Clamp01(level), color, position, width});
}

void DrawAllHealthPointsComponent::OnLateUpdate() {
  DrawQueue* queue = DrawQueue::Find();
  if (const Ref<Camera> camera = Camera::Main(); queue && camera && !bars.empty()) {
    const Quat facing = camera->GetObject().Rotation();
    std::vector<LooseVertex>& corners = queue->CornersFor(*materialHealthBar, {});
    const auto addBox = [&](Vec3 center, Vec2 low, Vec2 high, Color color) {
      // Two triangles that share the diagonal from low to high.
      for (const Vec2 corner : {low, Vec2(low.x, high.y), high, low, high, Vec2(high.x, low.y)}) {
        corners.push_back({center + facing * Vec3(corner, 0), {}, color});
      }
    };
    for (const Bar& bar : bars) {
      const Vec2 half(bar.width / 2, height / 2);
      // A height of 0.16 gives a rim of 0.04 on each side.
      const Vec2 rim(height / 4);
      addBox(bar.position, -half - rim, half + rim, backgroundColor);
      // The fill grows from the left edge: width 1.2 at level 0.25 spans -0.6 to -0.3.
      addBox(bar.position, -half, {bar.width * bar.level - half.x, half.y}, bar.color);
    }
  }
  // Cleared even when nothing could be drawn, or old bars would use up the limit.
  bars.clear();
}

}  // namespace varnokast
