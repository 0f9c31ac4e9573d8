/*
 * Sorts the units and buildings of all connected players into enemy, ally and own masks, as seen
 * by one pair of team and player number. Each player has one layer for units and one for
 * buildings, found by a name that carries his number, so a physics query can pick sides by mask
 * alone. A pair is computed on its first request and served from the map afterwards.
 */
#include "game/units/registry/layer_mask_setup_for_collisions.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/core/log_configurable.h"

namespace varnokast {

Layer LayerMaskSetupForCollisions::UnitLayerOf(uint8_t playerIdCount) {
  return Layer::Named(fmt::format("UnitServerPlayer{}", playerIdCount));
}

Layer LayerMaskSetupForCollisions::BuildingLayerOf(uint8_t playerIdCount) {
  return Layer::Named(fmt::format("BuildingServerPlayer{}", playerIdCount));
}

const LayerMaskWrapper& LayerMaskSetupForCollisions::GetLayerMaskWrapper(uint8_t teamId, uint8_t playerIdCount) {
  // One lookup either finds the pair or inserts empty masks for it. A std::map does not move its
  // entries, so references handed out earlier stay valid as pairs are added.
  const auto [entry, isNew] = wrappers.try_emplace({teamId, playerIdCount});
  LayerMaskWrapper& masks = entry->second;
  if (!isNew) return masks;

  for (const auto& [login, player] : DictionaryConnectionPlayers::Instance->DictionaryPlayerIdLoginPlayerObjects()) {
    const LayerMask units = UnitLayerOf(player->PlayerIdCount);
    const LayerMask buildings = BuildingLayerOf(player->PlayerIdCount);
    const auto log = [&](std::string_view role) {
      LogConfigurable::LogServerSide(fmt::format(" argPlayerTeamId {} argPlayerCountId {} {} {}", teamId, playerIdCount,
                                                 role, UnitLayerOf(player->PlayerIdCount).Name()));
    };
    // Seen by player 2 of team 1, player 4 of team 2 is an enemy and player 3 of team 1 an ally,
    // while player 2 himself adds only to the own buildings.
    if (player->PlayerTeamId != teamId) {
      log("tmpLayerUnitsEnemys");
      masks.layerMaskUnitsEnemy |= units;
      masks.layerMaskBuildingsEnemy |= buildings;
    } else if (player->PlayerIdCount != playerIdCount) {
      log("tmpLayerUnitsAlly");
      masks.layerMaskUnitsAlly |= units;
      masks.layerMaskBuildingsAlly |= buildings;
    } else {
      masks.layerMaskBuildingsOwn |= buildings;
    }
    masks.layerMaskUnitsToApplyDamageAlly |= units;
    masks.layerMaskBuildingsToApplyDamageAlly |= buildings;
  }
  // Copied after the loop, because only then do the enemy masks hold every player.
  masks.layerMaskUnitsToApplyDamage = masks.layerMaskUnitsEnemy;
  masks.layerMaskBuildingsToApplyDamage = masks.layerMaskBuildingsEnemy;
  return masks;
}

}  // namespace varnokast
