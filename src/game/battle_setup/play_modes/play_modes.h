#pragma once

#include <optional>
#include <string_view>

#include "game/battle_setup/play_modes/battle_mode.h"

namespace varnokast {

/// What a kind of battle loads and waits for.
struct PlayMode {
  BattleMode mode;
  const char* preparationScene;
  const char* battleScene;
  std::optional<uint8_t> players;  ///< without it, the lobby's host, the stage or the painter tells
  bool online;
};

inline constexpr PlayMode kPlayModes[] = {
    {BattleMode::Battle1vs1, "BattlePreparationPvp", "BattleModePvp", 2, true},
    {BattleMode::Battle2vs2, "BattlePreparationPvp", "BattleModePvp", 4, true},
    {BattleMode::BattlePvpAll, "BattlePreparationPvp", "BattleModePvp", 4, true},
    {BattleMode::BattleRoyal, "BattlePreparationPvp", "BattleModePvp", 4, true},
    {BattleMode::BattleCustom, "BattlePreparationCustom", "BattleModePvp", std::nullopt, true},
    {BattleMode::BattleCampaign, "BattlePreparationCampaign", "BattleModeCampaign", std::nullopt, false},
    {BattleMode::BattleModePainterMap, "BattlePreparationPainterMap", "BattleModePainterMap", std::nullopt, false},
};

/// By the exact name of its mode. Null for any other text.
inline const PlayMode* FindPlayMode(std::string_view name) {
  for (const PlayMode& playMode : kPlayModes) {
    if (EnumName(playMode.mode) == name) return &playMode;
  }
  return nullptr;
}

}  // namespace varnokast
