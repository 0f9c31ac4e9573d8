/*
 * Turns finger gestures into selections and orders. A finger going down fills picks with what lies
 * under or near it, and the later stages of the gesture act on those picks; only painting looks
 * for units again as the finger moves. A first tap selects or orders at once, and a second one
 * soon after widens the selection or sends an attacking move. OnFingerUp clears the picks, the
 * travel and the rally flag, so a tap has to be delivered before the lift.
 */
#include "game/battle_ui/touch/selection_improved.h"

#include "game/battle_ui/descriptions/panel_unit_enemy_info_in_game.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/battle_ui/touch/orders.h"
#include "game/battle_ui/touch/resources_around.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/core/scriptable_value.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/unit.h"
#include "platform/input/touches.h"
#include "platform/physics/physics.h"

namespace varnokast {
namespace {

// Travel, in the fingers' scaled units, from which a gesture is no longer a tap, and no longer still.
constexpr float kTapTravel = 2;
constexpr float kStillTravel = 1;

// False when there is no building, so an empty pick can be passed in.
bool NeedsBuilders(const Ref<Building>& building) {
  return building && (!building->ConstructionBuildingFinished() || building->BuildingNeedsReparation());
}

/// A finger on a roof has its ground point behind the building, where the villagers would find nothing to work on.
Vec3 WithinFootprint(Vec3 ground, const Bounds& footprint) { return FromXZ(XZ(footprint.ClosestPoint(ground))); }

// Shows the first unit only, which is why Pick puts an enemy directly under the finger at the
// front.
void ShowInformationOf(const std::vector<Ref<Unit>>& units) {
  if (!units.empty() && units.front()) PanelUnitEnemyInfoInGame::Instance->SetupPanel(units.front());
}

}  // namespace

void SelectionImproved::OnCreate() {
  // It is an asset, so the last battle may have left it off.
  svSelectionImprovedCanSelect->SetValue(true);
}

void SelectionImproved::OnEnable() {
  Touches& touches = Touches::Current();
  touches.onTap.Add({this, &SelectionImproved::OnFingerTap});
  touches.onDown.Add({this, &SelectionImproved::OnFingerDown});
  touches.onUpdate.Add({this, &SelectionImproved::OnFingerUpdate});
  touches.onUp.Add({this, &SelectionImproved::OnFingerUp});
}

void SelectionImproved::OnDisable() {
  Touches::Current().RemoveListenersOf(this);
  // With the listeners gone no lift will be heard, so the shared value is reset here.
  svSelectingUnits->SetValue(false);
}

// From here on IsListening refuses downs, holds and taps. OnFingerUp does not ask it, so a gesture
// already under way is still wound up.
void SelectionImproved::LoseControl() {
  canSelect = false;
  UnitsSelection::Instance->DeselectAllUnits();
}

// Runs on below zero, which does no harm because the tap handler only asks whether it is above 0.
void SelectionImproved::OnUpdate() { actualTimeThresholdToCountConsecutiveTaps -= Time::Delta(); }

bool SelectionImproved::IsListening() const { return canSelect && svSelectionImprovedCanSelect->Value(); }

void SelectionImproved::SetupLayerUnitsBuildingsLocalPlayer(LayerMask units, LayerMask buildings) {
  layerMaskUnitLocalPlayer = units;
  layerMaskBuildingLocalPlayer = buildings;
}

void SelectionImproved::SetupLayerUnitsBuildingsEnemys(LayerMask units, LayerMask buildings) {
  layerMaskUnitEnemy = units;
  layerMaskBuildingEnemy = buildings;
}

void SelectionImproved::SetupLayerUnitsBuildingsAlly(LayerMask units) { layerMaskUnitAlly = units; }

void SelectionImproved::SelectGroundForBuildings(const Ray& ray) {
  BuildingsSelection::Instance->SetPositionToAction(GroundPointOf(ray));
}

void SelectionImproved::OnFingerDown(const Finger& finger) {
  if (finger.overInterface || !IsListening()) return;
  // Picks must be filled first, as the lines below read them. The first own unit sets the kind
  // that this gesture selects until the lift sets it back to None, and a flag nearby turns the
  // whole gesture into placing a rally point.
  Pick(finger.GetRay());
  if (!picks.ownUnits.empty())
    UnitsSelection::Instance->SetUnitBehaviourTypeToSelection(KindOf(*picks.ownUnits.front()));
  svSelectingUnits->SetValue(ModeSelectionUnitsLocalPlayer());
  if (picks.flag) svSetSpawnPointOfBuilding->SetValue(true);
}

void SelectionImproved::Pick(const Ray& ray) {
  constexpr int kEnemySteps = 5;
  const Vec3 ground = GroundPointOf(ray);
  // An own unit directly under the finger is picked alone; the units around the ground point count
  // only when there is none.
  const Ref<Unit> own = PickUnit(ray, layerMaskUnitLocalPlayer);
  picks = {
      .ownUnits = own ? std::vector{own} : UnitsAround(ground, radiusSelectionUnitsAllyTab, layerMaskUnitLocalPlayer),
      .alliedUnits = UnitsAround(ground, radiusSelectionUnitsAllyTab, layerMaskUnitAlly),
      .ownBuilding = PickBuilding(ray, layerMaskBuildingLocalPlayer),
      .site = PickSite(ray, layerMaskTemplateBaseToBuilding),
      .enemyBuilding = PickBuilding(ray, layerMaskBuildingEnemy),
      .resource = UnitsSelection::Instance->ThereIsAnyUnitWorkerSelected() &&
                  GetIfSelectResourceInGround(ground, radiusSelectionResource, layerMaskResources),
      .flag = !OverlapSphere(ground, radiusSelectionUnitsAllyHold, layerMaskBuildingFlag).empty(),
  };
  // Widens the search until someone is found, so close enemies win over a crowd further out. With
  // a radius of 5 the rings tried are 1, 2, 3 and 4.
  for (int step = 1; step < kEnemySteps && picks.enemyUnits.empty(); ++step) {
    picks.enemyUnits = UnitsAround(ground, radiusSelectionUnitsEnemy * step / kEnemySteps, layerMaskUnitEnemy);
  }
  if (const Ref<Unit> enemy = PickUnit(ray, layerMaskUnitEnemy))
    picks.enemyUnits.insert(picks.enemyUnits.begin(), enemy);
}

void SelectionImproved::OnFingerUpdate(const Finger& finger) {
  // Added before any check, so travel over the interface counts too and can keep the gesture from
  // being a tap.
  accumulatedDeltaFinger += Length(finger.scaledDelta);
  // What is left of a pinch is no hold.
  if (finger.overInterface || !finger.IsHeld() || !finger.alone || !IsListening()) return;

  const Ray ray = finger.GetRay();
  // While a rally point is being placed the held finger only moves it locally; the lift makes it
  // final. Returning here keeps the drag from painting units as well.
  if (svSetSpawnPointOfBuilding->Value()) {
    BuildingsSelection::Instance->SetPositionToActionLocally(GroundPointOf(ray));
    return;
  }
  // Allies come second, so when both were picked the panel is last set up for the allied unit.
  ShowInformationOf(picks.enemyUnits);
  ShowInformationOf(picks.alliedUnits);
  if (svCanSelectWithFingerHold->Value()) Paint(ray);

  const bool onBareGround = !picks.AnyEnemy() && picks.ownUnits.empty() && !picks.ownBuilding && !picks.flag;
  const bool still = accumulatedDeltaFinger < kStillTravel && !finger.hasMoved;
  // The flag allows one patrol point for each hold, since this runs on every update of a resting
  // finger. The lift allows the next one.
  if (canAddPatrolPoint && onBareGround && still && UnitsSelection::Instance->ThereIsAnyUnitAttackerSelected()) {
    canAddPatrolPoint = false;
    SelectGroundToPatrol(GroundPointOf(ray));
  }
}

void SelectionImproved::Paint(const Ray& ray) {
  UnitsSelection& selection = *UnitsSelection::Instance;
  if (ModeSelectionUnitsLocalPlayer()) {
    // Searches at the finger's present position and not in the picks, so dragging gathers the
    // units it passes.
    const Ref<Unit> under = PickUnit(ray, layerMaskUnitLocalPlayer);
    const bool addedUnder = under && selection.AddSelectableUnit(under->UnitBattleId());
    bool addedAllAround = true;
    for (const Ref<Unit>& unit :
         UnitsAround(GroundPointOf(ray), radiusSelectionUnitsAllyHold, layerMaskUnitLocalPlayer)) {
      // The &= still offers every unit to the selection, where && would stop at the first refusal.
      addedAllAround &= selection.AddSelectableUnit(unit->UnitBattleId());
    }
    if (addedUnder || addedAllAround) seHoldTapOverUnitsExecuted->ExecuteEvent();
  } else if (picks.ownBuilding && accumulatedDeltaFinger < kTapTravel) {
    selection.DeselectAllUnits();
    // Holding an unfinished building clears the units but does not select it.
    if (!picks.ownBuilding->ConstructionBuildingFinished()) return;
    BuildingsSelection::Instance->AddSelectableBuilding(picks.ownBuilding->BuildingBattleId());
  }
}

void SelectionImproved::OnFingerUp(const Finger& finger) {
  // Read before the resets below, which switch the rally value off.
  if (!finger.overInterface && finger.alone && !finger.cancelled && svSetSpawnPointOfBuilding->Value()) {
    SelectGroundForBuildings(finger.GetRay());
  }
  // The resets run for every lift, even a cancelled one or one over the interface, so nothing
  // carries over into the next gesture.
  picks = {};
  svSelectingUnits->SetValue(false);
  accumulatedDeltaFinger = 0;
  canAddPatrolPoint = true;
  svSetSpawnPointOfBuilding->SetValue(false);
  UnitsSelection::Instance->SetUnitBehaviourTypeToSelection(UnitBehaviourType::None);
}

void SelectionImproved::OnFingerTap(const Finger& finger) {
  if (finger.startedOverInterface || accumulatedDeltaFinger >= kTapTravel || !IsListening()) return;
  // The lifted finger places the rally point that the rally button or its flag has asked for, and selects nothing.
  if (svSetSpawnPointOfBuilding->Value()) return;
  // With a threshold of 0.3 seconds, a tap 0.2 after the first finds 0.1 left and counts as the
  // second. That sets the timer to 0, so a third tap starts afresh as a single one. The first tap
  // never waits to see whether another follows.
  const bool isSecond = actualTimeThresholdToCountConsecutiveTaps > 0;
  actualTimeThresholdToCountConsecutiveTaps = isSecond ? 0 : timeThresholdToCountConsecutiveTaps;
  if (isSecond) {
    DoubleTap(GroundPointOf(finger.GetRay()));
  } else {
    SingleTap(GroundPointOf(finger.GetRay()));
  }
}

void SelectionImproved::SingleTap(Vec3 ground) {
  UnitsSelection& selection = *UnitsSelection::Instance;
  if (ModeSelectionUnitsLocalPlayer() && !picks.AnyEnemy()) {
    // A resource comes before the own units around it while workers are set to act. Otherwise a
    // tap on a crowded resource would change the selection and send nobody to work.
    if (picks.resource && selection.ThereIsAnyUnitWorkerToActionSelected()) {
      SelectGroundForUnitsVillagers(ground, layerMaskResources);
      return;
    }
    BuildingsSelection::Instance->DeselectAllBuildings();
    selection.DeselectAllUnits();
    for (const Ref<Unit>& unit : picks.ownUnits) {
      // A unit picked when the finger went down may be gone by now.
      if (unit) selection.AddSelectableUnit(unit->UnitBattleId());
    }
  } else if (selection.ThereIsAnyUnitWithAttackBehaviour() || selection.ThereIsAnyUnitWorkerToActionSelected()) {
    if (selection.ThereIsAnyUnitWithAttackBehaviour()) OrderArmy(ground);
    // The army's order may have emptied the selection.
    if (selection.ThereIsAnyUnitWorkerToActionSelected()) OrderVillagers(ground);
  } else if (picks.ownBuilding) {
    SelectBuildingLocalPlayerIndividually();
  } else {
    BuildingsSelection::Instance->DeselectAllBuildings();
  }
}

void SelectionImproved::OrderArmy(Vec3 ground) {
  using enum UnitBehaviourType;
  // Asked before any order goes out, since an order may empty the selection.
  const bool withWorkers = UnitsSelection::Instance->ThereIsAnyUnitWorkerToActionSelected();
  if (!picks.enemyUnits.empty()) {
    SelectGroundToAttackUnitEnemy(ground, picks.enemyUnits);
  } else if (picks.AnyEnemy()) {
    SelectGroundToAttackBuildingEnemy(ground, picks.enemyBuilding);
  } else if (picks.ownBuilding) {
    // The builders are sent first because selecting the building deselects all units, after which
    // OrderVillagers would find no workers.
    if (withWorkers && NeedsBuilders(picks.ownBuilding)) {
      SelectBuildingToBuildForUnitsVillagers(WithinFootprint(ground, picks.ownBuilding->boundsBuilding));
    }
    SelectBuildingLocalPlayerIndividually();
  } else {
    // Workers go along in this order because the deselect setting may clear them with the army,
    // and they would then stay behind.
    SelectGroundToMove(ground, withWorkers ? std::vector{Worker, Attacker, Hero} : std::vector{Attacker, Hero});
  }
}

void SelectionImproved::OrderVillagers(Vec3 ground) {
  // Work comes first: a building site, then a building that is unfinished or damaged, then a
  // resource. An own building that needs nothing is selected, and anything else is a plain move.
  if (picks.site) {
    SelectBuildingToBuildForUnitsVillagers(WithinFootprint(ground, picks.site->boundsTemplateBaseToBuilding));
  } else if (NeedsBuilders(picks.ownBuilding)) {
    SelectBuildingToBuildForUnitsVillagers(WithinFootprint(ground, picks.ownBuilding->boundsBuilding));
  } else if (picks.resource) {
    SelectGroundForUnitsVillagers(ground, layerMaskResources);
  } else if (picks.ownBuilding) {
    SelectBuildingLocalPlayerIndividually();
  } else {
    SelectGroundToMove(ground, {UnitBehaviourType::Worker});
  }
}

// Needs a picked own building, which the callers test for, as it is used here without a check.
void SelectionImproved::SelectBuildingLocalPlayerIndividually() {
  UnitsSelection::Instance->DeselectAllUnits();
  BuildingsSelection::Instance->DeselectAllBuildings();
  BuildingsSelection::Instance->AddSelectableBuilding(picks.ownBuilding->BuildingBattleId());
}

void SelectionImproved::DoubleTap(Vec3 ground) {
  // Attacking is left to the single tap, so a second tap on an enemy gives no further order.
  if (picks.AnyEnemy()) return;
  if (ModeSelectionUnitsLocalPlayer()) {
    seDoubleTapOverUnitsExecuted->ExecuteEvent();
    DoubleTapRecursiveSelection();
  } else if (picks.ownBuilding) {
    UnitsSelection::Instance->DeselectAllUnits();
    // A finished building brings in the others of its type; an unfinished one is selected alone.
    if (picks.ownBuilding->ConstructionBuildingFinished()) {
      BuildingsSelection::Instance->SelectAllBuildingsOfType(*picks.ownBuilding);
    } else {
      BuildingsSelection::Instance->AddSelectableBuilding(picks.ownBuilding->BuildingBattleId());
    }
  } else if (UnitsSelection::Instance->ThereIsAnyUnitWithAttackBehaviour()) {
    // The first tap has already been handled as a single one, so this is reached only if that left
    // the army selected.
    SelectGroundToMoveAttacking(ground);
  }
}

void SelectionImproved::DoubleTapRecursiveSelection() {
  // Every own unit carries the walk on to its neighbours, even one that the filter keeps out of the selection.
  OrderedSet<Ref<Unit>> reached(picks.ownUnits.begin(), picks.ownUnits.end());
  // The set grows while it is walked, so the loop goes by index and copies each entry before
  // inserting. Units already reached are not added again, which is what ends the walk.
  for (size_t next = 0; next < reached.size(); ++next) {
    const Ref<Unit> unit = reached.Values()[next];
    if (!unit) continue;
    UnitsSelection::Instance->AddSelectableUnit(unit->UnitBattleId());
    // Larger units reach further, but never less than 1: a radius of 0.3 gives 1, and one of 0.9
    // gives 1.4.
    const float reach = std::max(unit->SoUnitBattle().unitRadius + 0.5f, 1.0f);
    for (const Ref<Unit>& neighbour : UnitsAround(unit->Position(), reach, layerMaskUnitLocalPlayer))
      reached.insert(neighbour);
  }
}

}  // namespace varnokast
