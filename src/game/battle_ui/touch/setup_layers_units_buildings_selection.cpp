/*
 * Waits for the battle to start, then gathers the players' unit and building layers into masks by
 * team and hands them to the touch handler. The masks are a snapshot of the player registry, so
 * they have to be set up again if seats or teams change.
 */
#include "game/battle_ui/touch/setup_layers_units_buildings_selection.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/battle_ui/touch/selection_improved.h"
#include "game/units/registry/layer_mask_setup_for_collisions.h"

namespace varnokast {
namespace {

LayerMask UnitsOf(const PlayerObjects& player) {
  return LayerMaskSetupForCollisions::UnitLayerOf(player.PlayerIdCount);
}

LayerMask BuildingsOf(const PlayerObjects& player) {
  return LayerMaskSetupForCollisions::BuildingLayerOf(player.PlayerIdCount);
}

}  // namespace

Sequence SetupLayersUnitsBuildingsSelection::CouSetupAtBattleStart() {
  co_await Until(WaitingStartGame::BattleHasStarted);
  SetupAllLayersSelection();
}

void SetupLayersUnitsBuildingsSelection::SetupAllLayersSelection() {
  const DictionaryConnectionPlayers& players = *DictionaryConnectionPlayers::Instance;
  const PlayerObjects* local = players.LocalPlayerObjects();
  // Without a local player there is no team to compare against, so the touch handler keeps the
  // masks it has.
  if (!local) return;

  LayerMask enemyUnits, enemyBuildings, alliedUnits;
  for (const auto& [login, player] : players.DictionaryPlayerIdLoginPlayerObjects()) {
    // The local player matches his own team, so his units join the allied mask as well. Buildings
    // are gathered for enemies only.
    if (player->PlayerTeamId == local->PlayerTeamId) {
      alliedUnits |= UnitsOf(*player);
    } else {
      enemyUnits |= UnitsOf(*player);
      enemyBuildings |= BuildingsOf(*player);
    }
  }
  refSelectionImproved->SetupLayerUnitsBuildingsEnemys(enemyUnits, enemyBuildings);
  refSelectionImproved->SetupLayerUnitsBuildingsAlly(alliedUnits);
  refSelectionImproved->SetupLayerUnitsBuildingsLocalPlayer(UnitsOf(*local), BuildingsOf(*local));
}

}  // namespace varnokast
