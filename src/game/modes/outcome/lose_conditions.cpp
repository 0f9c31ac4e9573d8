/*
 * Turns the removal of buildings and units on the server into defeats. Each component subscribes
 * when enabled, and only in the modes its rule covers, so both can sit in the same scene. The
 * handlers look up the removed object by id and pass its owner to BattleWinner, which sorts out
 * repeated reports.
 */
#include "game/modes/outcome/lose_conditions.h"

#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/modes/outcome/battle_winner.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {

void LoseConditionBattlePvpOnlineDestroyTownCenter::OnEnable() {
  if (BattlePlayModeConfiguration::Instance->IsOneOf(BattleMode::Battle1vs1 | BattleMode::Battle2vs2 |
                                                     BattleMode::BattlePvpAll | BattleMode::BattleCustom)) {
    seBuildingIdRemovedInServer->Subscribe(
        {this, &LoseConditionBattlePvpOnlineDestroyTownCenter::OnTownCenterDestroyed});
  }
}

// This runs whatever the mode, so it may also unsubscribe a handler that was never subscribed.
void LoseConditionBattlePvpOnlineDestroyTownCenter::OnDisable() {
  seBuildingIdRemovedInServer->Unsubscribe(
      {this, &LoseConditionBattlePvpOnlineDestroyTownCenter::OnTownCenterDestroyed});
}

void LoseConditionBattlePvpOnlineDestroyTownCenter::OnTownCenterDestroyed(uint16_t buildingId) {
  // The event carries only an id, so it must be raised while the building is still in the
  // dictionary.
  const Building& building = *(*DictionaryBuildingsNetworkSyncronized::Instance)[buildingId];
  // A building that is being torn down does not count as a loss, nor does one of another type.
  if (building.IsTearingDown() || building.SoBuildingTypeId() != soBuildingTypeTownCenter->id) return;
  BattleWinner::Instance->AddPlayerIdLoseBattle(building.PlayerIdLogin());
}

void LoseConditionBattleRoyalOnlineLoseAllUnits::OnEnable() {
  if (BattlePlayModeConfiguration::Instance->GetBattleMode() == BattleMode::BattleRoyal) {
    seUnitBattleIdRemovedInServer->Subscribe(
        {this, &LoseConditionBattleRoyalOnlineLoseAllUnits::OnUnitBattleIdRemovedInServer});
  }
}

void LoseConditionBattleRoyalOnlineLoseAllUnits::OnDisable() {
  seUnitBattleIdRemovedInServer->Unsubscribe(
      {this, &LoseConditionBattleRoyalOnlineLoseAllUnits::OnUnitBattleIdRemovedInServer});
}

void LoseConditionBattleRoyalOnlineLoseAllUnits::OnUnitBattleIdRemovedInServer(uint16_t unitId) {
  const DictionaryUnitsNetworkSyncronized& units = *DictionaryUnitsNetworkSyncronized::Instance;
  const Unit& unit = *units[unitId];
  // The one that is leaving still counts.
  if (!unit.IsTearingDown() && units.GetQuantityUnitsFromPlayer(unit.PlayerIdCount()) == 1) {
    BattleWinner::Instance->AddPlayerIdLoseBattle(unit.PlayerIdLogin());
  }
}

}  // namespace varnokast
