#pragma once

// The ways a stage is lost. None tests anything before the stage's opening conversation has ended; the first that
// fires silences the others and gives the loser panel its reason.

#include "game/core/scriptable_event.h"
#include "platform/base/ordered.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"

namespace varnokast {

class Building;
class SOBuildingType;
class SOUnitType;
class Unit;
class UnitGiveControl;

class PlayerLoseCondition : public Component {
 public:
  /// Shared by every condition: whether any may still make the player lose.
  static bool CanExecutePlayerLose();
  static void SetCanExecutePlayerLose(bool value);

  void OnInitialStageConversationEnds();

 protected:
  PlayerLoseCondition() = default;

  void OnEnable() override;
  void OnDisable() override;
  virtual Sequence CouTestLoseCondition() = 0;
  /// Writes the reason on the loser panel and loses, unless another condition was first.
  void PlayerLose(const std::string& reason);

 public:
  Ref<ScriptableEventEmpty> sePlayerLoseCampaingLevel;
  Ref<ScriptableEventEmpty> seInitialStageConversationEnds;
  LocalizedText loseMessage;

  AUTHORED(PlayerLoseCondition, Component, (sePlayerLoseCampaingLevel, seInitialStageConversationEnds, loseMessage))
};

/// Lost once every unit that its markers created is dead.
class PlayerLoseConditionAllUnitsDeath : public PlayerLoseCondition {
 public:
  void OnUnitCreated(uint16_t unitBattleId) { hashSetUnitsToCheckDeath.insert(unitBattleId); }
  void OnUnitBattleIdRemovedInServer(uint16_t unitBattleId) { hashSetUnitsToCheckDeath.erase(unitBattleId); }

  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;
  std::vector<Ref<UnitGiveControl>> arrayUnitGiveControl;
  OrderedSet<uint16_t> hashSetUnitsToCheckDeath;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence CouTestLoseCondition() override;

  AUTHORED(PlayerLoseConditionAllUnitsDeath, PlayerLoseCondition, (seUnitBattleIdRemovedInServer, arrayUnitGiveControl))
};

/// Lost with the local player's first hero. Without one when testing starts, lost at once.
class PlayerLoseConditionHeroDeath : public PlayerLoseCondition {
 public:
  void OnUnitBattleIdAddedInServer(uint16_t unitBattleId);

  Ref<ScriptableEventUshort> seUnitBattleIdAddedInServer;
  Ref<Unit> refUnitHero;
  Ref<SOUnitType> soUnitTypeHero;
  bool canCheckByHeroCreation = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence CouTestLoseCondition() override;

  AUTHORED(PlayerLoseConditionHeroDeath, PlayerLoseCondition, (seUnitBattleIdAddedInServer, soUnitTypeHero))
};

/// Lost with the local player's first town centre.
class PlayerLoseConditionTownCenterDestroyed : public PlayerLoseCondition {
 public:
  void OnBuildingIdAddedInServer(uint16_t buildingBattleId);

  Ref<ScriptableEventUshort> seBuildingIdAddedInServer;
  Ref<Building> refBuildingTownCenter;
  Ref<SOBuildingType> soBuildingTypeTownCenter;
  bool canCheckByTownCenterCreation = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence CouTestLoseCondition() override;

  AUTHORED(PlayerLoseConditionTownCenterDestroyed, PlayerLoseCondition,
           (seBuildingIdAddedInServer, soBuildingTypeTownCenter))
};

/// Lost once the local player has had buildings and has none left.
class PlayerLoseConditionZeroBuildings : public PlayerLoseCondition {
 public:
  void OnBuildingAdded(uint16_t buildingBattleId) { Count(buildingBattleId, 1); }
  void OnBuildingRemoved(uint16_t buildingBattleId) { Count(buildingBattleId, -1); }

  Ref<ScriptableEventUshort> seBuildingBattleIdAddedInServer;
  Ref<ScriptableEventUshort> seBuildingBattleIdRemovedInServer;
  uint16_t quantityBuildingsCreated = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Count(uint16_t buildingBattleId, int change);
  Sequence CouTestLoseCondition() override;

  AUTHORED(PlayerLoseConditionZeroBuildings, PlayerLoseCondition,
           (seBuildingBattleIdAddedInServer, seBuildingBattleIdRemovedInServer))
};

/// Lost once the local player has had units and has none left.
class PlayerLoseConditionZeroUnits : public PlayerLoseCondition {
 public:
  void OnUnitAdded(uint16_t unitBattleId) { Count(unitBattleId, 1); }
  void OnUnitRemoved(uint16_t unitBattleId) { Count(unitBattleId, -1); }

  Ref<ScriptableEventUshort> seUnitBattleIdAddedInServer;
  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;
  uint16_t quantityUnitsCreated = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Count(uint16_t unitBattleId, int change);
  Sequence CouTestLoseCondition() override;

  AUTHORED(PlayerLoseConditionZeroUnits, PlayerLoseCondition,
           (seUnitBattleIdAddedInServer, seUnitBattleIdRemovedInServer))
};

}  // namespace varnokast
