/*
 * Turns the state of a WorldResource into a mesh, a health bar, a shake and a sound. The mesh is
 * chosen at the start and again after each onGathered, while the bar is queued anew every frame.
 * When the client stops, the view either clears the minimap or leaves a copy of the mesh behind.
 */
#include "game/buildings/resources/world_resource_view.h"

#include "game/battle_ui/sound/play_sound_manager.h"
#include "game/buildings/resources/world_resource.h"
#include "game/buildings/view/draw_all_health_points_component.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/world/drawing/grid_map_nature_draw.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"

namespace varnokast {

void WorldResourceView::OnClientStart() {
  ChooseMesh();
  refUnitDynamicFogWar->SetEnabled(true);
  refWorldResource->onGathered.Add({this, &WorldResourceView::OnGathered});
}

void WorldResourceView::OnUpdate() {
  // A full resource has no bar, and neither has one that the fog hides.
  if (!IsClient() || refWorldResource->FractionLeft() >= 1 || refUnitDynamicFogWar->IsHideInFogWar()) return;
  if (!CameraRenderBoundsXZ::Instance->GetIfWorldPositionCanBeRendered(Position())) return;
  DrawAllHealthPointsComponent::Instance->AddHealthBarToDraw(refWorldResource->FractionLeft(), healthBarColor,
                                                             Position() + kUp * positionYOffset);
}

void WorldResourceView::OnClientStop() {
  if (!GridMapNatureDraw::Instance) return;
  // Relies on the server setting the flag before it despawns the resource.
  if (refWorldResource->IsFullyGathered()) return GridMapNatureDraw::Instance->AddDrawClearMiniMapThisFrame(Position());
  // The battle is over, and the scenery should stay as it is.
  Instantiate(refMeshRenderer, {.position = Position()});
}

void WorldResourceView::OnGathered() {
  // Done even under fog, so that the mesh is already right when the fog lifts. Only the shake
  // depends on sight.
  ChooseMesh();
  if (!refUnitDynamicFogWar->IsHideInFogWar()) ShakePosition(refMeshRenderer->GetObject(), 0.075f, 0.075f, 3, 360);
  PlaySoundManager::Instance->PlaySOSoundContainer(refAudioSource, soSoundContainerWorldResource);
}

void WorldResourceView::ChooseMesh() {
  // Scales the share left to the last index: of 4 meshes, 0.4 left gives 1.2 and so index 1, and a
  // full one gives index 3. The array needs at least one mesh.
  refMeshRenderer->model =
      arrayMeshToDraw.at(RoundToInt(refWorldResource->FractionLeft() * (arrayMeshToDraw.size() - 1)));
}

}  // namespace varnokast
