#pragma once

#include "game/account/records/wrapper_empire_cosmetics.h"
#include "game/account/records/wrapper_player_battle_statistics.h"
#include "game/account/records/wrapper_quest.h"

namespace varnokast {

struct WrapperPlayerProfileConfiguration {
  std::optional<std::string> playerNickname;  ///< absent until the player registers one
  uint8_t playerProfileIconIndex = 0;
  RECORD(WrapperPlayerProfileConfiguration, (playerNickname, playerProfileIconIndex))
};

struct WrapperPlayerCustomizedStandard {
  uint8_t flagIndex = 0;
  uint8_t standardIconIndex = 0;
  RECORD(WrapperPlayerCustomizedStandard, (flagIndex, standardIconIndex))
};

struct WrapperPlayerCosmetics {
  uint8_t playerBattleArrivalAnimationIndex = 0;
  WrapperPlayerCustomizedStandard wrapperPlayerCustomizedStandard;
  std::vector<WrapperEmpireCosmetics> listWrapperEmpireCosmetics;  ///< by empire id
  RECORD(WrapperPlayerCosmetics,
         (playerBattleArrivalAnimationIndex, wrapperPlayerCustomizedStandard, listWrapperEmpireCosmetics))
};

/// Everything the services keep about a player outside battles.
struct WrapperPlayerCloudData {
  WrapperPlayerProfileConfiguration wrapperPlayerProfileConfiguration;
  WrapperPlayerCosmetics wrapperPlayerCosmetics;
  WrapperPlayerBattleStatistics wrapperPlayerBattleStatistics;
  WrapperCurrentQuestsPlayer wrapperCurrentQuestsPlayer;

  /// Null when the record has no entry for that empire.
  const WrapperEmpireCosmetics* CosmeticsOf(size_t empireId) const {
    const auto& empires = wrapperPlayerCosmetics.listWrapperEmpireCosmetics;
    return empireId < empires.size() ? &empires[empireId] : nullptr;
  }
  WrapperEmpireCosmetics* CosmeticsOf(size_t empireId) {
    return const_cast<WrapperEmpireCosmetics*>(std::as_const(*this).CosmeticsOf(empireId));
  }

  RECORD(WrapperPlayerCloudData, (wrapperPlayerProfileConfiguration, wrapperPlayerCosmetics,
                                  wrapperPlayerBattleStatistics, wrapperCurrentQuestsPlayer))
};

/// A player's record as a battle server holds it.
struct WrapperPlayerLoginIdPlayerCloudData {
  std::string playerIdLogin;
  uint8_t playerEmpireIdSelected = 0;
  WrapperPlayerCloudData wrapperPlayerCloudData;
  /// The items of his empire's tree that he owns, as the services know them. Absent where the phone hosts the battle:
  /// there its own copy of the tree is his.
  std::optional<std::vector<uint8_t>> arrayTechTreeItemsResearched;
  RECORD(WrapperPlayerLoginIdPlayerCloudData,
         (playerIdLogin, playerEmpireIdSelected, wrapperPlayerCloudData, arrayTechTreeItemsResearched))
};

}  // namespace varnokast
