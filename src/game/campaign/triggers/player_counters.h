#pragma once

// A seat's buildings and units, counted as they come and go. Each counter hears the server's registry and answers only
// where the server runs.

#include "game/battle_setup/players/player_objects.h"
#include "game/core/scriptable_event.h"
#include "game/core/scriptable_value.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOBuildingType;
class SOUnitType;

/// Counts the seat's new buildings of the listed types, or of any type when none is listed.
class PlayerCountSOBuildingCreated : public Component {
 public:
  struct ThresholdNotify {
    uint8_t quantityBuildingsCreatedToNotify = 0;
    Event<> OnThresholdReached;

    RECORD(ThresholdNotify, (quantityBuildingsCreatedToNotify, OnThresholdReached))
  };
  void OnBuildingIdAddedInServer(uint16_t buildingBattleId);

  PlayerIdCountOwnerAction playerIdCountOwnerAction = PlayerIdCountOwnerAction::Player0;
  std::vector<Ref<SOBuildingType>> arraySoBuildingType;
  Ref<ScriptableEventUshort> seBuildingIdAddedInServer;
  uint8_t actualQuantityBuildingBuilded = 0;  ///< wraps after 255
  std::vector<ThresholdNotify> arrayThresholdNotifies;
  /// Where an objective reads the count so far, up to the last threshold; optional.
  Ref<ScriptableValueInt> svProgress;

 private:
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(PlayerCountSOBuildingCreated, Component,
           (playerIdCountOwnerAction, arraySoBuildingType, seBuildingIdAddedInServer, arrayThresholdNotifies,
            svProgress))
};

class PlayerCountSOBuildingDestroyed : public Component {
 public:
  struct ThresholdNotify {
    uint8_t quantityBuildingsDestroyedToNotify = 0;
    Event<> OnThresholdReached;

    RECORD(ThresholdNotify, (quantityBuildingsDestroyedToNotify, OnThresholdReached))
  };
  void OnBuildingIdRemovedInServer(uint16_t buildingBattleId);

  PlayerIdCountOwnerAction playerIdCountOwnerAction = PlayerIdCountOwnerAction::Player0;
  std::vector<Ref<SOBuildingType>> arraySoBuildingTypes;
  Ref<ScriptableEventUshort> seBuildingIdRemovedInServer;
  uint8_t actualQuantityBuildingDestroyed = 0;
  std::vector<ThresholdNotify> arrayThresholdNotifies;

 private:
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(PlayerCountSOBuildingDestroyed, Component,
           (playerIdCountOwnerAction, arraySoBuildingTypes, seBuildingIdRemovedInServer, arrayThresholdNotifies))
};

/// Each of its thresholds fires once.
class PlayerCountSOUnitBattleCreated : public Component {
 public:
  struct ThresholdNotify {
    uint8_t quantityUnitsBattleCreatedToNotify = 0;
    Event<> OnThresholdReached;
    bool executed = false;

    RECORD(ThresholdNotify, (quantityUnitsBattleCreatedToNotify, OnThresholdReached))
  };
  void OnUnitBattleIdAddedInServer(uint16_t unitBattleId);

  PlayerIdCountOwnerAction playerIdCountOwnerAction = PlayerIdCountOwnerAction::Player0;
  std::vector<Ref<SOUnitType>> arraySoUnitTypeToCount;
  Ref<ScriptableEventUshort> seUnitBattleIdAddedInServer;
  uint8_t actualQuantityUnitBattleCreated = 0;
  std::vector<ThresholdNotify> arrayThresholdNotifies;
  /// Where an objective reads the count so far, up to the last threshold; optional.
  Ref<ScriptableValueInt> svProgress;

 private:
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(PlayerCountSOUnitBattleCreated, Component,
           (playerIdCountOwnerAction, arraySoUnitTypeToCount, seUnitBattleIdAddedInServer, arrayThresholdNotifies,
            svProgress))
};

class PlayerCountSOUnitBattleDestroyed : public Component {
 public:
  struct ThresholdNotify {
    uint8_t quantityUnitsBattleDestoyedToNotify = 0;
    Event<> OnThresholdReached;

    RECORD(ThresholdNotify, (quantityUnitsBattleDestoyedToNotify, OnThresholdReached))
  };
  void OnUnitBattleIdAddedInServer(uint16_t unitBattleId);

  PlayerIdCountOwnerAction playerIdCountOwnerAction = PlayerIdCountOwnerAction::Player0;
  std::vector<Ref<SOUnitType>> arraySoUnitTypeToCount;
  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;
  uint8_t actualQuantityUnitBattleDestroyed = 0;
  std::vector<ThresholdNotify> arrayThresholdNotifies;

 private:
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(PlayerCountSOUnitBattleDestroyed, Component,
           (playerIdCountOwnerAction, arraySoUnitTypeToCount, seUnitBattleIdRemovedInServer, arrayThresholdNotifies))
};

/// Tells when the seat has exactly so many units, coming from above or from below.
class PlayerReachQuantityUnits : public Component {
 public:
  Event<> OnQuantityUnitsReached;

  /// At once, whatever the count.
  void ExecuteEvent() { OnQuantityUnitsReached.Raise(); }
  void OnUnitBattleIdAddedInServer(uint16_t unitBattleId) { Count(unitBattleId, 1); }
  void OnUnitBattleIdRemovedInServer(uint16_t unitBattleId) { Count(unitBattleId, -1); }

  PlayerIdCountOwnerAction playerIdCountOwnerAction = PlayerIdCountOwnerAction::Player0;
  Ref<ScriptableEventUshort> seUnitBattleIdAddedInServer;
  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;
  uint16_t quantityUnitsRequiredToNotify = 0;
  /// Without it the object switches itself off once it has told.
  bool repeat = false;
  uint16_t quantityUnitsCreated = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Count(uint16_t unitBattleId, int change);

  AUTHORED(PlayerReachQuantityUnits, Component,
           (OnQuantityUnitsReached, playerIdCountOwnerAction, seUnitBattleIdAddedInServer,
            seUnitBattleIdRemovedInServer, quantityUnitsRequiredToNotify, repeat, ExecuteEvent))
};

}  // namespace varnokast
