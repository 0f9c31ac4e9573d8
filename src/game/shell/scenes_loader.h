#pragma once

#include "game/core/persistent.h"

namespace varnokast {

/// The shell's two scene changes, each behind the fade.
class ScenesLoader : public Persistent<ScenesLoader> {
 public:
  static constexpr const char* LobbyScene = "LobbyScene";
  static constexpr const char* SceneBattlePreparationLoad = "BattlePreparationLoad";

  void LoadSceneLobby();
  void LoadSceneBattlePreparationLoad();

  AUTHORED(ScenesLoader, Persistent, (LoadSceneLobby, LoadSceneBattlePreparationLoad))
};

}  // namespace varnokast
