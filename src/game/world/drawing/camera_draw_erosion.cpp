/*
 * Gives the floor material a render target to sample, and in each late update that finds queued
 * marks, draws them into it with one camera render.
 */
#include "game/world/drawing/camera_draw_erosion.h"

#include "platform/model/model.h"
#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/texture.h"

namespace varnokast {

void CameraDrawErosion::OnCreate() {
  Instance = this;
  refCameraThatRenderErosion->background.reset();
  materialFloor->textures["_Erosion"] = refCameraThatRenderErosion->target =
      std::make_shared<RenderTarget>(Vec2i(resolution));
}

void CameraDrawErosion::OnLateUpdate() {
  if (marks.empty()) return;
  // Emptying the list here means each mark is drawn only once.
  for (const auto& [placement, color] : std::exchange(marks, {})) {
    DrawQueue::Add(*meshMark, *materialResourceErosion, placement, GetObject().GetLayer(), color);
  }
  refCameraThatRenderErosion->Render();
}

}  // namespace varnokast
