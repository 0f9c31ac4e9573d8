/*
 * Holds the start-up that the modes share. Server and client each run a sequence that gives up at
 * once if the battle's mode does not match, waits for the battle to start, and then calls the hook
 * that a concrete mode overrides. The helpers for listing players and placing town centres are
 * there for those hooks to use.
 */
#include "game/modes/set_ups/setup_all_players_in_world_for_play_mode.h"

#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/buildings/catalogue/dictionary_so_building_type.h"
#include "game/buildings/entity/building.h"
#include "game/modes/outcome/battle_winner.h"
#include "game/world/map/dictionary_so_nature_map_data.h"

namespace varnokast {

std::vector<const PlayerObjects*> SetupAllPlayersInWorldForPlayMode::PlayersInBattle() {
  std::vector<const PlayerObjects*> players;
  for (const auto& [login, player] : DictionaryConnectionPlayers::Instance->DictionaryPlayerIdLoginPlayerObjects()) {
    if (!BattleWinner::Instance->HasLost(login)) players.push_back(player);
  }
  return players;
}

void SetupAllPlayersInWorldForPlayMode::SpawnTownCenters(const SOBuildingType& type) {
  // The markers must be moved to the selected map's places first, since each town centre below
  // takes its position from one.
  SetupTownCenterPositions(
      *DictionarySoNatureMapData::Instance->GetSoNatureMapFromId(WaitingStartGame::Instance->IdSoNatureMapSelected));
  for (const PlayerObjects* player : PlayersInBattle()) {
    const SOBuildingCreateCost& cost =
        *DictionarySOBuildingType::Instance->GetSOBuildingCreateCost(player->PlayerIdCount, type);
    // The player's number is also the index of his marker, so this object needs a child for each
    // number in use.
    Building& townCenter = Building::Create(cost, GetObject().Child(player->PlayerIdCount).Position(), *player);
    townCenter.SetFullBuilded();
    townCenter.Spawn(player->RefNetworkConnection);
  }
}

Sequence SetupAllPlayersInWorldForPlayMode::CheckIfCanSetupPlayModeBattleInServerSide() {
  constexpr float kDelay = 0.5f;
  if (!IsForThisBattle()) co_return;
  co_await Until(WaitingStartGame::BattleHasStarted);
  co_await Seconds(kDelay);
  SetupPlayModeBattleInServerSide();
}

Sequence SetupAllPlayersInWorldForPlayMode::CheckIfSetupPlayModeBattleInClientSide() {
  if (!IsForThisBattle()) co_return;
  co_await Until(WaitingStartGame::BattleHasStarted);
  SetupPlayModeBattleInClientSide();
}

// A mode with bits 0110 accepts a set-up that asks for 0010, but not one that asks for 1010, as
// one of its bits is absent.
bool SetupAllPlayersInWorldForPlayMode::IsForThisBattle() const {
  return (battleModeToSetup & BattlePlayModeConfiguration::Instance->GetBattleMode()) == battleModeToSetup;
}

void SetupAllPlayersInWorldForPlayMode::SetupTownCenterPositions(const SONatureMapData& map) {
  for (size_t seat = 0; seat < map.listPositionsTownCenters.size(); ++seat) {
    // The map's second coordinate becomes world Z, on the ground at height 0.
    const Vec2 place = map.listPositionsTownCenters[seat];
    GetObject().Child(seat).SetPosition({place.x, 0, place.y});
  }
}

}  // namespace varnokast
