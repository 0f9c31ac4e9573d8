/*
 * Stores the painter mode and the map to edit in the shared lobby record, then goes offline and
 * loads the battle preparation scene.
 */
#include "game/world/painter/button_play_painter_map.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/scenes_loader.h"

namespace varnokast {

void ButtonPlayPainterMap::OpenPainter() {
  PlayerDataFromLobby::Instance->battleModeSelected = BattleMode::BattleModePainterMap;
  PlayerDataFromLobby::Instance->soNatureMapDataToEdit = soNatureMapDataToEdit;
  GameIsOnline::Instance->SetOfflineMode();
  // Runs last, so the load starts with those choices made.
  ScenesLoader::Instance->LoadSceneBattlePreparationLoad();
}

}  // namespace varnokast
