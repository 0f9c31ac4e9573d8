#include "game/core/drawing/blob_shadows.h"

#include "platform/model/model.h"
#include "platform/render/draw_queue.h"

namespace varnokast {

void DrawInstancedAllBlobShadows::AddBlobShadowTemporalToRender(const Mat4& placement) const {
  DrawQueue::Add(*meshPlaneShadow, *materialPlaneShadow, placement);
}

void DrawInstancedAllBlobShadows::OnLateUpdate() {
  for (const Mat4& placement : listMatrix4x4ToDrawShadowsPersistent) AddBlobShadowTemporalToRender(placement);
}

void DrawBlobShadow::OnUpdate() {
  if (!DrawInstancedAllBlobShadows::Instance) return;
  constexpr float kLift = 0.05f;
  // The shadow is round, so it leaves the object's turn out: its size must not depend on where the object faces.
  DrawInstancedAllBlobShadows::Instance->AddBlobShadowTemporalToRender(
      Compose(Position() + kUp * kLift, {}, GetObject().WorldScale() * ShadowRadius));
}

void BlobShadow::OnUpdate() {
  GetObject().SetPosition(FromXZ(XZ(transformObjectOwnerOfThisShadow->Position()), 0.01f));
  GetObject().SetRotation(transformObjectOwnerOfThisShadow->Rotation() * AngleAxis(rotationOffset, kUp));
}

}  // namespace varnokast
