#pragma once

// What the stage hears of a player's economy, research, selection and whereabouts, and a few things it does for him.

#include "game/battle_setup/players/player_objects.h"
#include "game/core/scriptable_event.h"
#include "game/core/scriptable_value.h"
#include "game/world/nature/nature_resource_type.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace varnokast {

class Collider;
class DictionaryColliderUnits;
class DictionaryTechnologiesPlayer;
class PlayerResources;
class SOBuildingType;
class SOTechnology;
class SOUnitType;

/// Tells when the local player holds at least so much of each listed resource. It reads his stocks as they stand after
/// each addition, not a sum of what was gathered; each threshold fires once.
class PlayerCountResourcesCollected : public Component {
 public:
  struct ThresholdNotify {
    int16_t thresholdGoldCollectedToNotify = 0;
    int16_t thresholdFoodCollectedToNotify = 0;
    int16_t thresholdWoodCollectedToNotify = 0;
    Event<> OnThresholdReached;
    bool notified = false;

    RECORD(ThresholdNotify, (thresholdGoldCollectedToNotify, thresholdFoodCollectedToNotify,
                             thresholdWoodCollectedToNotify, OnThresholdReached))
  };
  void OnGoldQuantityCollected(int16_t quantity) {
    Collected(quantity, GetIfNatureResourceTypeIsGold, actualQuantityGoldCollected);
  }
  void OnWoodQuantityCollected(int16_t quantity) {
    Collected(quantity, GetIfNatureResourceTypeIsWood, actualQuantityWoodCollected);
  }
  void OnFoodQuantityCollected(int16_t quantity) {
    Collected(quantity, GetIfNatureResourceTypeIsFood, actualQuantityFoodCollected);
  }

  std::vector<NatureResourceType> arrayNatureResourceType;
  int16_t actualQuantityGoldCollected = 0;
  int16_t actualQuantityWoodCollected = 0;
  int16_t actualQuantityFoodCollected = 0;
  Ref<PlayerResources> refPlayerObjects;  ///< the local player's
  std::vector<ThresholdNotify> arrayThresholdNotifies;
  // Where an objective reads the amounts so far, each up to its highest threshold; optional.
  Ref<ScriptableValueInt> svGoldProgress;
  Ref<ScriptableValueInt> svWoodProgress;
  Ref<ScriptableValueInt> svFoodProgress;

 private:
  void OnCreate() override { StartSequence(CouSubscribe()); }
  void OnDisable() override;
  Sequence CouSubscribe();
  void Collected(int16_t quantity, bool (*kind)(NatureResourceType), int16_t& stored);

  void ReportProgress() const;

  AUTHORED(PlayerCountResourcesCollected, Component,
           (arrayNatureResourceType, arrayThresholdNotifies, svGoldProgress, svWoodProgress, svFoodProgress))
};

/// Gives the local player resources on its events: each time the amounts of the current step, which goes on by one a
/// time when `progressive`, and otherwise stays at 0.
class PlayerAddResources : public Component {
 public:
  struct ThresholdGiveResourcesToPlayer {
    uint8_t indexThresholdToGiveResourcesToPlayer = 0;
    int16_t quantityGiveWood = 0;
    int16_t quantityGiveGold = 0;
    int16_t quantityGiveFood = 0;

    RECORD(ThresholdGiveResourcesToPlayer,
           (indexThresholdToGiveResourcesToPlayer, quantityGiveWood, quantityGiveGold, quantityGiveFood))
  };

  void OnAddResourceToPlayers();

  std::vector<Ref<ScriptableEventEmpty>> arraySeEventsThatGiveResourcesToPlayer;
  bool progressive = false;
  std::vector<ThresholdGiveResourcesToPlayer> arrayThresholdGiveResourcesToPlayers;
  uint8_t actualIndexToAddResourcesToPlayer = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(PlayerAddResources, Component,
           (arraySeEventsThatGiveResourcesToPlayer, progressive, arrayThresholdGiveResourcesToPlayers,
            OnAddResourceToPlayers))
};

/// Tells each time that the seat finishes a technology, once the battle has started.
class PlayerResearchedAnyTechnology : public Component {
 public:
  Event<> OnAnyTechnologyResearched;
  void Researched();

  PlayerIdCountOwnerAction playerIdCountOwnerAction = PlayerIdCountOwnerAction::Player0;
  Ref<DictionaryTechnologiesPlayer> refDictionaryTechnologiesPlayer;

 private:
  void OnCreate() override { StartSequence(CouSubscribe()); }
  void OnDisable() override;
  Sequence CouSubscribe();

  AUTHORED(PlayerResearchedAnyTechnology, Component, (OnAnyTechnologyResearched, playerIdCountOwnerAction))
};

/// Starts the seat with some technologies researched.
class PlayerResearchTechnology : public Component {
 public:
  void ResearchTechnology();

  PlayerIdCountOwnerAction playerIdCountOwnerAction = PlayerIdCountOwnerAction::Player0;
  Ref<ScriptableEventEmpty> seStartCampaingStage;  ///< may be left empty, for a scene event to call it
  std::vector<Ref<SOTechnology>> arraySOTechnologiesToResearch;

 private:
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(PlayerResearchTechnology, Component,
           (playerIdCountOwnerAction, seStartCampaingStage, arraySOTechnologiesToResearch, ResearchTechnology))
};

/// Tells each time that the local player selects a building of one type.
class PlayerSelectBuildingType : public Component {
 public:
  void OnBuildingBattleIdSelected(uint16_t buildingBattleId);

  Ref<SOBuildingType> soBuildingTypeCheck;
  std::vector<Ref<ScriptableEventEmpty>> seArrayBuildingTypeSelected;

 private:
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(PlayerSelectBuildingType, Component, (soBuildingTypeCheck, seArrayBuildingTypeSelected))
};

/// Tells once when a unit of the seat, of a listed type or any, comes within a sphere; then it switches itself off.
class PlayerUnitCollisionWithSphere : public Component {
 public:
  Event<> OnNotifyCollision;

  PlayerIdCountOwnerAction playerIdCountOwnerAction = PlayerIdCountOwnerAction::Player0;
  float sphereRadius = 2;  ///< metres
  LayerMask layerMaskCollision;
  std::vector<Ref<SOUnitType>> arraySoUnitType;
  std::vector<Ref<ScriptableEventEmpty>> arraySeNotifyCollision;
  Ref<DictionaryColliderUnits> refDictionaryColliderUnits;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  AUTHORED(PlayerUnitCollisionWithSphere, Component,
           (OnNotifyCollision, playerIdCountOwnerAction, sphereRadius, layerMaskCollision, arraySoUnitType,
            arraySeNotifyCollision))
};

}  // namespace varnokast
