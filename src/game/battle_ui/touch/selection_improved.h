#pragma once

#include "game/battle_ui/local_battle.h"
#include "game/battle_ui/touch/touch_picks.h"
#include "game/core/singleton.h"

namespace varnokast {

class ScriptableValueBool;
struct Finger;

/// Turns the fingers on the map into selections and orders. A tap selects or orders; a second tap widens the selection
/// or makes the move an attacking one; a finger held on own units paints them into the selection, and one held still on
/// the ground adds a patrol point.
class SelectionImproved : public Singleton<SelectionImproved> {
 public:
  bool canSelect = true;

  /// For when the server no longer takes the player's commands.
  void LoseControl();

  /// The finger went down on own units, so it paints instead of moving the camera.
  bool ModeSelectionUnitsLocalPlayer() const { return !picks.ownUnits.empty(); }
  /// Sets the rally point of the selected buildings.
  void SelectGroundForBuildings(const Ray& ray);

  void SetupLayerUnitsBuildingsLocalPlayer(LayerMask units, LayerMask buildings);
  void SetupLayerUnitsBuildingsEnemys(LayerMask units, LayerMask buildings);
  void SetupLayerUnitsBuildingsAlly(LayerMask units);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  bool IsListening() const;

  void OnFingerDown(const Finger& finger);
  void OnFingerUpdate(const Finger& finger);
  void OnFingerUp(const Finger& finger);
  void OnFingerTap(const Finger& finger);

  void Pick(const Ray& ray);
  void Paint(const Ray& ray);
  void SingleTap(Vec3 ground);
  void DoubleTap(Vec3 ground);
  void OrderArmy(Vec3 ground);
  void OrderVillagers(Vec3 ground);
  void SelectBuildingLocalPlayerIndividually();
  void DoubleTapRecursiveSelection();

  // Metres
  float radiusSelectionUnitsAllyHold = 2.5f;
  float radiusSelectionUnitsAllyTab = 1;
  float radiusSelectionUnitsEnemy = 3;
  float radiusSelectionResource = 1;

  LayerMask layerMaskUnitLocalPlayer;
  LayerMask layerMaskBuildingLocalPlayer;
  LayerMask layerMaskTemplateBaseToBuilding;
  LayerMask layerMaskBuildingFlag;
  LayerMask layerMaskUnitEnemy;
  LayerMask layerMaskBuildingEnemy;
  LayerMask layerMaskUnitAlly;
  LayerMask layerMaskResources;

  Ref<ScriptableValueBool> svSetSpawnPointOfBuilding;
  Ref<ScriptableValueBool> svCanSelectWithFingerHold;
  Ref<ScriptableValueBool> svSelectionImprovedCanSelect;
  Ref<ScriptableValueBool> svSelectingUnits;  ///< tells the camera of `ModeSelectionUnitsLocalPlayer`
  Ref<ScriptableEventEmpty> seDoubleTapOverUnitsExecuted;
  Ref<ScriptableEventEmpty> seHoldTapOverUnitsExecuted;
  float timeThresholdToCountConsecutiveTaps = 0.25f;  ///< seconds

  // Of the gesture in progress
  TouchPicks picks;
  float accumulatedDeltaFinger = 0;
  bool canAddPatrolPoint = true;
  float actualTimeThresholdToCountConsecutiveTaps = 0;  ///< seconds left in which a tap is a second one

  AUTHORED(SelectionImproved, Singleton,
           (canSelect, radiusSelectionUnitsAllyHold, radiusSelectionUnitsAllyTab, radiusSelectionUnitsEnemy,
            radiusSelectionResource, layerMaskTemplateBaseToBuilding, layerMaskBuildingFlag, layerMaskResources,
            svSetSpawnPointOfBuilding, svCanSelectWithFingerHold, svSelectionImprovedCanSelect, svSelectingUnits,
            LoseControl, seDoubleTapOverUnitsExecuted, seHoldTapOverUnitsExecuted, timeThresholdToCountConsecutiveTaps))
};

}  // namespace varnokast
