/*
 * Two capture listeners for zones: one trades the zone for a building, the other raises events
 * that content can hook up. The first needs the stage's start event before a capture, because its
 * handler finds the cost asset from which the capture builds.
 */
#pragma once

// Zone effects for a stage that the phone hosts. They answer only to its own player.

#include "game/core/scriptable_event.h"
#include "game/modes/zones/capturable_zone.h"

namespace varnokast {

class MeshRenderer;
class SOBuildingCreateCost;
class SOBuildingType;
class UnitBoundsStaticFogWar;

/// Shows a building, and hands it over, finished, in place of the zone.
class CaptureZoneCaptureBuilding : public NetworkBehaviour, public ICaptureZoneNotifications {
 public:
  Event<> OnBuildingCaptured;

  void OnZoneCaptured(const std::string& playerIdLogin) override;
  void OnZoneLose(const std::string&) override {}

 private:
  void OnEnable() override { seStartCampaingStage->Subscribe({this, &CaptureZoneCaptureBuilding::ShowBuilding}); }
  // Drops the subscription by its owner, so enabling again does not leave two.
  void OnDisable() override { seStartCampaingStage->UnsubscribeAllOf(this); }
  void ShowBuilding();
  // Rounds x and z to whole units and sets the height to 0: (3.6, 1.2, 7.1) becomes (4, 0, 7).
  Vec3 BuildingPlace() const { return {RoundToInt(Position().x), 0, RoundToInt(Position().z)}; }

  Ref<ScriptableEventEmpty> seStartCampaingStage;
  Ref<SOBuildingType> soBuildingType;
  Ref<MeshRenderer> refMeshRenderer;
  Ref<UnitClearFogWar> refUnitClearFogWar;
  Ref<UnitBoundsStaticFogWar> refUnitBoundsStaticFogWar;

  // Not authored: ShowBuilding looks it up from soBuildingType for the local player.
  Ref<SOBuildingCreateCost> soBuildingCreateCost;

  AUTHORED(CaptureZoneCaptureBuilding, NetworkBehaviour,
           (OnBuildingCaptured, seStartCampaingStage, soBuildingType, refMeshRenderer, refUnitClearFogWar,
            refUnitBoundsStaticFogWar))
};

class CaptureZoneCaptureEventNotify : public NetworkBehaviour, public ICaptureZoneNotifications {
 public:
  Event<> OnZoneCapturedNotify;
  Event<> OnZoneLoseNotify;
  // When true, the zone despawns right after raising its capture event; a zone that should also
  // report a loss needs it off.
  bool destroyOnCapture = true;

  void OnZoneCaptured(const std::string& playerIdLogin) override;
  void OnZoneLose(const std::string& playerIdLogin) override;

  AUTHORED(CaptureZoneCaptureEventNotify, NetworkBehaviour, (OnZoneCapturedNotify, OnZoneLoseNotify, destroyOnCapture))
};

}  // namespace varnokast
