#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"

namespace varnokast {

class Building;
class BuildDestructionInFogOfWar;
class BuildingDestruction;
class DrawBuildingHealthPointsComponent;
class UnitBoundsStaticFogWar;
class UnitClearFogWar;

/// What a phone shows of a building: its owner's colour, its stage, its place in the fog, its rally banner and its end.
class BuildingView : public NetworkBehaviourReconnect {
 public:
  Ref<Building> refBuilding;
  Ref<SceneObject> goSpriteSelected;
  Ref<SceneObject> goSpriteMiniMap;
  Ref<SceneObject> goErosion;
  Ref<SceneObject> transformPositionToSpawn;  ///< the rally banner
  Ref<UnitClearFogWar> refUnitClearFogWar;
  Ref<UnitBoundsStaticFogWar> refUnitBoundsStaticFogWar;
  Ref<DrawBuildingHealthPointsComponent> refDrawBuildingHealthPointsComponent;
  Ref<BuildingDestruction> prefabBuildingDestruction;
  Ref<BuildDestructionInFogOfWar> prefabBuildDestructionInFogOfWar;

  /// Raised when it is finished before the player's eyes.
  Event<> onCompleted;

  SceneObject& ActualRendererInClient() const;
  SceneObject& BaseRenderInClient() const;

 private:
  void OnClientStart() override;
  void OnClientStop() override;
  void ShowMarks();
  void ShowStage();
  void OpenEyes();
  void OnFinished();
  void OnReciveDamage();
  void OnDiscoveredByTeam(uint8_t teamId);
  void OnRallyPointChanged(bool ordered);
  void UpdateTransformPositionToSpawn();

  bool shownFinished = false;

  AUTHORED(BuildingView, NetworkBehaviourReconnect,
           (refBuilding, goSpriteSelected, goSpriteMiniMap, goErosion, transformPositionToSpawn, refUnitClearFogWar,
            refUnitBoundsStaticFogWar, refDrawBuildingHealthPointsComponent, prefabBuildingDestruction,
            prefabBuildDestructionInFogOfWar, onCompleted))
};

}  // namespace varnokast
