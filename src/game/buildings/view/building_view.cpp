/*
 * Follows a building's events and turns them into what this client sees. OnClientStart first shows
 * the present state and then subscribes, so a client that joins late starts from the right
 * picture. What is revealed depends on the viewer's relation to the owner: marks of an enemy
 * building wait for the fog to lift, and its sight is never opened. OnClientStop leaves one of
 * three kinds of remains, chosen by the building's health and visibility.
 */
#include "game/buildings/view/building_view.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_ui/marks/dictionary_draw_unit_special_routes.h"
#include "game/battle_ui/villagers/button_call_villager_to_build.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/view/building_remains.h"
#include "game/buildings/view/draw_building_health_points_component.h"
#include "game/buildings/view/viewer.h"
#include "game/core/extensions.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/health_points_component.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/fog_of_war/unit_clear_fog_war.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "game/world/team_color.h"
#include "platform/animation/animator.h"

namespace varnokast {

// The index must lie within the list of stages, as at() throws otherwise.
SceneObject& BuildingView::ActualRendererInClient() const {
  return *refBuilding->arrayContructionLevel.at(refBuilding->ConstructionLevelIndex());
}

SceneObject& BuildingView::BaseRenderInClient() const { return *refBuilding->arrayContructionLevel.front(); }

void BuildingView::OnClientStart() {
  Building& building = *refBuilding;
  PaintInColorOf(PlayerIdLogin(), GetObject());
  if (RelationToViewer(PlayerIdLogin()) == Relation::Enemy) {
    // For an enemy building the marks appear only once it has been fully visible. Nothing here
    // hides them again.
    refUnitBoundsStaticFogWar->OnFullVisible.Add({this, &BuildingView::ShowMarks});
    refUnitBoundsStaticFogWar->SetEnabled(true);
  } else {
    ShowMarks();
  }
  ShowStage();
  // Set before OnFinished is subscribed, so a building that was already complete when the client
  // started does not raise onCompleted.
  shownFinished = building.ConstructionBuildingFinished();
  OpenEyes();
  refDrawBuildingHealthPointsComponent->SetEnabled(true);
  if (building.cleanNatureDecorationInBounds)
    GridmapNatureDecoration::Instance->ClearNatureDecorationInBounds(building.boundsBuilding);

  building.onStageChanged.Add({this, &BuildingView::ShowStage});
  building.onFinished.Add({this, &BuildingView::OnFinished});
  building.onSelectedChanged.Add({this, &BuildingView::UpdateTransformPositionToSpawn});
  building.onRallyPointChanged.Add({this, &BuildingView::OnRallyPointChanged});
  building.onDiscoveredByTeam.Add({this, &BuildingView::OnDiscoveredByTeam});
  building.RefHealthPointsComponent().OnReciveDamage.Add({this, &BuildingView::OnReciveDamage});

  if (!IsOwner()) return;
  constexpr float kFirstRallyDistance = 8;
  const bool produces = !building.soBuilding->arraySoUnitCreateCostThatCanCreate.empty();
  // The owner alone sets the first rally point. A producing building gets a random one at distance
  // 8; the others get their own position, and the banner stays hidden while its point is inside
  // the building's bounds.
  building.RpcSetPositionToAction(
      produces ? ExtensionRamdom::RandomPointXZInCircunferenceAroundPosition(Position(), kFirstRallyDistance)
               : Position());
}

void BuildingView::OnClientStop() {
  // With any of these three gone, no remains are made.
  if (!FogWarSetup::Instance || !TeamColor::Instance || !DictionaryConnectionPlayers::Instance) return;
  const Placement here{.position = Position(), .rotation = GetObject().Rotation()};
  // Health is asked first: a living building leaves a plain copy whatever the fog. A dead one
  // falls visibly if its bounds report full visibility, and otherwise leaves the still copy that
  // waits in the fog.
  if (!refBuilding->RefHealthPointsComponent().IsDeath()) {
    CreateBuildingAfterBattleFinished::Setup(*this);
  } else if (HasAny(FogWarSetup::Instance->GetWorldBoundsVisibilityState(refBuilding->boundsBuilding),
                    VisibilityStateInFogWar::FullVisible)) {
    Instantiate(prefabBuildingDestruction, here).Setup(*this);
  } else {
    Instantiate(prefabBuildDestructionInFogOfWar, here).Setup(*this);
  }
}

void BuildingView::ShowMarks() {
  goSpriteMiniMap->SetActive(true);
  if (goErosion) goErosion->SetActive(true);
}

void BuildingView::ShowStage() {
  for (const Ref<SceneObject>& stage : refBuilding->arrayContructionLevel)
    stage->SetActive(&*stage == &ActualRendererInClient());
}

void BuildingView::OpenEyes() {
  const Ref<SOUnitBattle> figures = refBuilding->SoUnitBattleInsideBuilding();
  // Called both at the start and on completion, so it checks for itself that the building is
  // finished, has figures inside to lend their vision range, and is not an enemy's.
  if (!figures || !refBuilding->ConstructionBuildingFinished() || RelationToViewer(PlayerIdLogin()) == Relation::Enemy)
    return;
  refUnitClearFogWar->SetVisionRange(figures->visionRange);
  refUnitClearFogWar->SetEnabled(true);
}

void BuildingView::OnFinished() {
  // Marks the building as finished and lets only the first call through, so a repeated event
  // cannot announce it twice.
  if (std::exchange(shownFinished, true)) return;
  OpenEyes();
  // A building finished while hidden in the fog still opens its eyes, but does not raise the
  // event.
  if (!refUnitBoundsStaticFogWar->IsHide()) onCompleted.Raise();
  if (IsLocalPlayer())
    DictionaryDrawUnitSpecialRoutes::Instance->OnBuildingBattleIdRemoved(refBuilding->BuildingBattleId());
}

void BuildingView::OnReciveDamage() {
  if (!refBuilding->BuildingIsSelected() || !IsLocalPlayer()) return;
  ButtonCallVillagerToBuild::Instance->OnBuildingBattleIdSelected(refBuilding->BuildingBattleId());
}

void BuildingView::OnDiscoveredByTeam(uint8_t teamId) {
  const PlayerObjects* local = DictionaryConnectionPlayers::Instance->LocalPlayerObjects();
  // Only a viewer on the discovering team gets the building revealed. Without local player objects
  // nothing happens.
  if (local && local->PlayerTeamId == teamId) refUnitBoundsStaticFogWar->SetVisibilityFull();
}

void BuildingView::OnRallyPointChanged(bool ordered) {
  UpdateTransformPositionToSpawn();
  // The animation plays for an ordered change alone. Selecting the building goes straight to
  // UpdateTransformPositionToSpawn and does not replay it.
  if (ordered && IsOwner()) transformPositionToSpawn->GetComponent<Animator>()->SetTrigger("deploy");
}

void BuildingView::UpdateTransformPositionToSpawn() {
  const Vec3 point = refBuilding->PositionToSpawn();
  goSpriteSelected->SetActive(refBuilding->BuildingIsSelected());
  transformPositionToSpawn->SetPosition(point);
  // A point almost on the building gives no usable direction, so within 0.1 the banner keeps its
  // last rotation.
  if (DistanceXZ(point, Position()) > 0.1f)
    transformPositionToSpawn->SetRotation(LookRotation(FromXZ(XZ(point - Position()))));
  // Shown to the owner while the building is selected, and only if the point lies outside its
  // bounds.
  transformPositionToSpawn->SetActive(IsOwner() && refBuilding->BuildingIsSelected() &&
                                      !refBuilding->boundsBuilding.Contains(point));
}

}  // namespace varnokast
