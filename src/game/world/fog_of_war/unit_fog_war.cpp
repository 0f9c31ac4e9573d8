/*
 * Subscribes units to the fog by pixel or by box and turns the states they are told into enabled
 * or disabled renderers, attachment points and colliders. Accepted reports end in Apply, which
 * stores the state, switches the parts and then raises the matching event. The bounds kinds filter
 * reports through Accepts first, while UnitDynamicFogWar applies whatever it is told. The moving
 * kinds resubscribe by calling OnDisable and then OnEnable.
 */
#include "game/world/fog_of_war/unit_fog_war.h"

#include "game/world/fog_of_war/fog_war_setup.h"
#include "platform/animation/attachment_point.h"
#include "platform/net/network_server.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace varnokast {

void UnitFogWar::GetAllMeshRendererActive() {
  std::vector<Ref<MeshRenderer>>& listed = listMeshRendererVisiblesWithoutFogWar;
  for (const Ref<MeshRenderer>& renderer : GetObject().GetComponentsInChildren<MeshRenderer>(Search::WithInactive)) {
    // The search keeps a renderer that was authored into the list, or added by an earlier call,
    // from being listed twice.
    if (std::find(listed.begin(), listed.end(), renderer) == listed.end()) listed.push_back(renderer);
  }
  attachmentPoints = GetObject().GetComponentsInChildren<AttachmentPoint>(Search::WithInactive);
}

bool UnitFogWar::Accepts(VisibilityStateInFogWar state, int updateFrameId) {
  // The first report under a new frame id passes whatever its state; later ones with the same id
  // must be at least as high as the stored state. With PartialVisible (2) stored in frame 7,
  // HideInFogWar (1) is refused in frame 7 but accepted in frame 8.
  return std::exchange(actualUpdateFrameId, updateFrameId) != updateFrameId || state >= actualVisibilityStateInFogWar;
}

void UnitFogWar::Apply(VisibilityStateInFogWar state, bool show) {
  actualVisibilityStateInFogWar = state;
  for (const Ref<MeshRenderer>& renderer : listMeshRendererVisiblesWithoutFogWar) {
    if (renderer) renderer->SetEnabled(show);
  }
  for (const Ref<AttachmentPoint>& point : attachmentPoints) {
    if (point) point->SetEnabled(show);
  }
  for (const Ref<Collider>& collider : arrayCollidersVisibility) {
    if (collider && !NetworkServer::Current().IsStarted()) collider->SetEnabled(show);
  }
  if (state == VisibilityStateInFogWar::FullVisible) OnFullVisible.Raise();
  if (state == VisibilityStateInFogWar::PartialVisible) OnPartialVisible.Raise();
  if (state == VisibilityStateInFogWar::HideInFogWar) OnHideInFogWar.Raise();
}

void UnitDynamicFogWar::OnEnable() {
  previousPositionXZ = Position();
  if (FogWarSetup::Instance) {
    FogWarSetup::Instance->SuscribePositionUnitHideToEventVisibility(previousPositionXZ,
                                                                     {this, &UnitDynamicFogWar::SetVisibilityInFogWar});
  }
}

void UnitDynamicFogWar::OnUpdate() {
  if (FogWarSetup::PixelOf(Position()) == FogWarSetup::PixelOf(previousPositionXZ)) return;
  // This order matters: the removal needs the old previousPositionXZ, which OnEnable then
  // overwrites.
  OnDisable();
  OnEnable();
}

void UnitDynamicFogWar::OnDisable() {
  if (FogWarSetup::Instance) {
    FogWarSetup::Instance->RemovePositionUnitHideToEventVisibility(previousPositionXZ,
                                                                   {this, &UnitDynamicFogWar::SetVisibilityInFogWar});
  }
}

Vec3 UnitBoundsFogWar::CenterOfPixel() const { return FromXZ(Vec2(FogWarSetup::PixelOf(Position())) + 0.5f); }

void UnitBoundsFogWar::OnEnable() {
  boundsInFogWar.center = CenterOfPixel();
  // A separate copy, because SetSizeBounds may change boundsInFogWar while subscribed and
  // OnDisable must remove the same box that was added.
  subscribed = boundsInFogWar;
  if (FogWarSetup::Instance)
    FogWarSetup::Instance->SuscribeBoundsUnitHideToEventVisibility(subscribed,
                                                                   {this, &UnitBoundsFogWar::OnVisibilityUpdate});
}

void UnitBoundsFogWar::OnDisable() {
  if (FogWarSetup::Instance)
    FogWarSetup::Instance->RemoveBoundsUnitHideToEventVisibility(subscribed,
                                                                 {this, &UnitBoundsFogWar::OnVisibilityUpdate});
}

void UnitBoundsStaticFogWar::OnEnable() {
  // None is 0, below the other states, so the first report passes Accepts even if it carries the
  // frame id already stored.
  actualVisibilityStateInFogWar = VisibilityStateInFogWar::None;
  UnitBoundsFogWar::OnEnable();
}

void UnitBoundsStaticFogWar::OnVisibilityUpdate(VisibilityStateInFogWar state, int updateFrameId) {
  if (!Accepts(state, updateFrameId)) return;
  // Never set back to true here, so being disabled and enabled again does not hide what was once
  // seen. Before the first FullVisible, a PartialVisible report still gives show as false;
  // afterwards it gives true.
  if (state == VisibilityStateInFogWar::FullVisible) firstTimeCheckVisibility = false;
  Apply(state, !firstTimeCheckVisibility && state != VisibilityStateInFogWar::HideInFogWar);
}

void UnitBoundsDinamycFogWar::OnUpdate() {
  // An exact comparison works because the stored centre also came from CenterOfPixel, so it
  // differs only when the pixel or the height does.
  if (CenterOfPixel() == BoundsInFogWar().center) return;
  OnDisable();
  OnEnable();
}

}  // namespace varnokast
