/*
 * Shows a unit on a client through a model that is cut loose from the unit. Starting subscribes to
 * the unit's events and then raises level and creation by hand, so the first look comes by the
 * same path as later changes. Late updates then glide the model, feed its speed to the animation
 * and add its shadow. Stopping leaves the model behind, either to fall or to stand frozen.
 */
#include "game/units/view/unit_view.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/server/dedicated_server.h"
#include "game/battle_ui/marks/dictionary_draw_unit_special_routes.h"
#include "game/battle_ui/marks/unit_selected_visual.h"
#include "game/core/drawing/blob_shadows.h"
#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/units/view/jobs_to_move_and_rotate_units.h"
#include "game/units/view/unit_animation_controller.h"
#include "game/units/view/unit_visual_upgrades_controller.h"
#include "game/world/fog_of_war/unit_clear_fog_war.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "game/world/team_color.h"
#include "platform/base/prefetch.h"
#include "platform/render/mesh_renderer.h"

namespace varnokast {

UnitDynamicFogWar& UnitView::RefUnitDynamicFogWar() const { return *refUnitDynamicFogWar; }

void UnitView::OnCreate() {
  // A dedicated server shows nothing, so the model needs no gliding there. A phone that hosts is server and client.
  if (DedicatedServer::Current()) LeaveLateUpdates();
}

void UnitView::OnClientStart() {
  Unit& unit = *refUnit;
  SceneObject& model = *unit.transformUnit3DVisual;
  // Without a parent the model no longer jumps with the unit's steps, and it can stay after the
  // unit goes.
  model.SetParent({});
  // Towards the camera, until it has somewhere to go.
  model.SetRotation(AngleAxis(180, kUp));
  refRendererIconMiniMap->GetObject().SetActive(true);
  TeamColor::Instance->SetupTeamMaterialPropertyBlockColorFromPlayerId(unit.PlayerIdLogin(), *refRendererIconMiniMap);
  refUnitVisualUpgradesController->SetTeamColor(unit.PlayerIdLogin());
  refUnitDynamicFogWar->GetAllMeshRendererActive();

  unit.OnLevelUnitUpdated.Add({this, &UnitView::ShowLevel});
  unit.RefHealthPointsComponent().OnReciveDamage.Add(
      {refUnitAnimationController, &UnitAnimationController::PlayAnimationDamage});
  // Selection, stance and routes are shown to the owner alone.
  if (IsOwner()) {
    refUnitSelectedVisual->SetupRadius(unit.SoUnitBattle().unitRadius);
    unit.onSelectionChanged.Add({this, &UnitView::ShowSelection});
    unit.RefUnitBehaviour().onStanceChanged.Add({this, &UnitView::ShowSelection});
    unit.onRouteOrdered.Add({this, &UnitView::ShowRoute});
  }
  // Raised only now that ShowLevel listens, so a unit that appears at level 3 gets its look and
  // fog setup at once.
  unit.OnLevelUnitUpdated.Raise(unit.LevelUnit());
  unit.OnUnitCreation.Raise();
}

void UnitView::OnClientStop() {
  // With the controller gone there is no figure left to animate.
  if (!refUnitAnimationController) return;
  // The figure that stays behind, falling or frozen, is no longer the unit's eyes.
  refUnitClearFogWar->SetEnabled(false);
  refUnitSelectedVisual->SetUnitSelectedStatus(false);
  refUnit->RefHealthPointsComponent().IsDeath() ? refUnitAnimationController->PlayAnimationDeath() : LeaveStillFigure();
}

void UnitView::LeaveStillFigure() const {
  try {
    FreezeModel();
  } catch (const std::exception& error) {
    // The language keeps no stack, so that part of the line stays empty.
    LogError("SetupUnitDummyWhenBattleEnds Error {} - Stack -  ", error.what());
  }
}

void UnitView::FreezeModel() const {
  refUnitAnimationController->PauseAnimationToFinalVisualizationAfterBattleEnds();
  // The late update that added a shadow each frame ends with the unit, so the still figure needs
  // one of its own.
  refUnit->transformUnit3DVisual->AddComponent<DrawBlobShadow>().ShadowRadius =
      refUnit->SoUnitBattle().unitShadowRadius;
  // Detached, the icon stays on the map when the unit's object goes.
  if (GetObject().IsActive()) refRendererIconMiniMap->GetObject().SetParent({});
  // Switched off before the model is made fully visible, so that the fog does not hide it again.
  refUnitDynamicFogWar->SetEnabled(false);
  refUnitDynamicFogWar->SetVisibilityFull();
}

void UnitView::OnLateUpdate() {
  if (!IsClient()) return;
  // While held, the model neither glides nor has its walk speed updated.
  if (!held) refUnitAnimationController->FollowWalkSpeed(JobsToMoveAndRotateUnits::Instance->MoveUnit(*refUnit));
  // A model hidden by fog still glides above, so it is in place when it shows again, but it casts
  // no shadow.
  if (refUnitDynamicFogWar->IsHideInFogWar()) return;
  // The model's own height is dropped: at (3, 2, 5) its shadow lies at (3, 0.05, 5).
  const Vec3 ground = FromXZ(XZ(refUnit->transformUnit3DVisual->Position()), 0.05f);
  DrawInstancedAllBlobShadows::Instance->AddBlobShadowTemporalToRender(
      Compose(ground, {}, Vec3(refUnit->SoUnitBattle().unitShadowRadius)));
}

void UnitView::PrefetchLateUpdate(int wave) {
  // Itself, then what its references point at, then what theirs point at.
  if (PrefetchSelfThenAnchors(wave, *this, refUnit, refUnitAnimationController, refUnitDynamicFogWar)) return;
  if (const Unit* unit = refUnit.Get()) unit->PrefetchShown(wave - 2);
  // Wave 2 is the controller's step 0 and wave 4 its step 2, as the first two waves go to the view
  // and its references.
  if (const UnitAnimationController* controller = refUnitAnimationController.Get()) controller->PrefetchWalk(wave - 2);
  if (const UnitDynamicFogWar* fog = refUnitDynamicFogWar.Get(); fog && wave == 2) fog->PrefetchVisibility();
}

void UnitView::SetupFog() const {
  const PlayerObjects* local = DictionaryConnectionPlayers::Instance->LocalPlayerObjects();
  // Another team's unit is subject to the fog. One of the same team, or any unit while there is no
  // local player, clears it instead.
  if (local && local->PlayerTeamId != refUnit->PlayerTeamId()) return refUnitDynamicFogWar->SetEnabled(true);
  refUnitClearFogWar->SetVisionRange(refUnit->RefUnitStats().VisionRange());
  refUnitClearFogWar->SetEnabled(true);
}

void UnitView::ShowLevel(int level) const {
  constexpr float kNewborn = 0.5f;  // seconds
  // Run at each level, so that the range of sight follows the stats.
  SetupFog();
  refUnitVisualUpgradesController->SetUnitVisualsToLevel(level);
  // The level raised at the start falls within this time for a new unit, so its birth shows no
  // level-up.
  if (refUnit->LifeTimeUnit() > kNewborn) refUnitVisualUpgradesController->ShowLevelUp();
}

void UnitView::ShowSelection() const {
  refUnitSelectedVisual->SetUnitSelectedStatus(refUnit->IsSelected());
  refUnitSelectedVisual->SetUnitSelectedToActionStatus(refUnit->IsSelectedToAction());
  refUnitSelectedVisual->SetUnitAttackStatus(refUnit->RefUnitBehaviour().Stance() == UnitAttackState::Attack);
}

void UnitView::ShowRoute(std::optional<Vec3> patrolPoint) const {
  const Ref<DictionaryDrawUnitSpecialRoutes> routes = DictionaryDrawUnitSpecialRoutes::Instance;
  // No point means that the patrol is over, and its drawn route is removed.
  if (!routes) return;
  patrolPoint ? routes->AddPatrolRoutePointOfUnitBattle(refUnit->UnitBattleId(), *patrolPoint)
              : routes->OnUnitBattleIdRemoved(refUnit->UnitBattleId());
}

}  // namespace varnokast
