/*
 * Plain records of a player's battle history, nested three deep. The outermost holds running
 * totals, ratings and a list of battles; each battle holds its length, its winners and one set of
 * statistics per listed player. They have no logic of their own, so nothing here keeps the totals
 * in step with the list.
 */
#pragma once

// The services keep these; the game only carries them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace varnokast {

struct WrapperPlayerStatisticsInBattle {
  std::string playerNickname;
  uint8_t selectedEmpireIndex = 0;
  // Nothing ties the lengths of these lists together, so check each one before using an index from
  // another.
  std::vector<uint16_t> listQuantityResourceWoodCollected;
  std::vector<uint16_t> listQuantityResourceGoldCollected;
  std::vector<uint16_t> listQuantityResourceFoodCollected;
  // The unit lists hold text where the resource lists above hold numbers, so a reader has to
  // interpret the entries before calculating with them.
  std::vector<std::string> listQuantitySOUnitTypeVillagerCreated;
  std::vector<std::string> listQuantitySOUnitTypeSwordmanCreated;
  std::vector<std::string> listQuantitySOUnitTypeSpearmanCreated;
  std::vector<std::string> listQuantitySOUnitTypeArcherCreated;
  std::vector<std::string> listQuantitySOUnitTypeSkirmisherCreated;
  std::vector<std::string> listQuantitySOUnitTypeStableCacCreated;
  std::vector<std::string> listQuantitySOUnitTypeStableDistanceCreated;
  std::vector<std::string> listQuantitySOUnitTypeSiegeCacCreated;
  std::vector<std::string> listQuantitySOUnitTypeSiegeDistanceCreated;
  std::vector<std::string> listQuantitySOUnitTypeHeroCreated;
  std::vector<std::string> listQuantityUnitKilled;
  RECORD(WrapperPlayerStatisticsInBattle,
         (playerNickname, selectedEmpireIndex, listQuantityResourceWoodCollected, listQuantityResourceGoldCollected,
          listQuantityResourceFoodCollected, listQuantitySOUnitTypeVillagerCreated,
          listQuantitySOUnitTypeSwordmanCreated, listQuantitySOUnitTypeSpearmanCreated,
          listQuantitySOUnitTypeArcherCreated, listQuantitySOUnitTypeSkirmisherCreated,
          listQuantitySOUnitTypeStableCacCreated, listQuantitySOUnitTypeStableDistanceCreated,
          listQuantitySOUnitTypeSiegeCacCreated, listQuantitySOUnitTypeSiegeDistanceCreated,
          listQuantitySOUnitTypeHeroCreated, listQuantityUnitKilled))
};

struct WrapperPlayedPlayerBattle {
  // Sixteen bits reach 65535 seconds, a little over 18 hours.
  uint16_t lengthBattleInSeconds = 0;
  // A list, so a battle can have several winners, or none when it is empty.
  std::vector<std::string> listWinnersPlayers;
  std::vector<WrapperPlayerStatisticsInBattle> listWrapperPlayerStatisticsInBattle;
  RECORD(WrapperPlayedPlayerBattle, (lengthBattleInSeconds, listWinnersPlayers, listWrapperPlayerStatisticsInBattle))
};

struct WrapperPlayerBattleStatistics {
  uint16_t quantityBattlesPlayed = 0;
  uint16_t quantityBattlesWin = 0;
  // Unsigned, so a rating cannot go below 0; subtracting past it would wrap to a large value when
  // stored.
  uint16_t eloBattle1vs1 = 0;
  uint16_t eloBattle2vs2 = 0;
  uint16_t eloBattle4vsAll = 0;
  std::vector<WrapperPlayedPlayerBattle> listWrapperPlayedPlayerBattle;
  RECORD(WrapperPlayerBattleStatistics, (quantityBattlesPlayed, quantityBattlesWin, eloBattle1vs1, eloBattle2vs2,
                                         eloBattle4vsAll, listWrapperPlayedPlayerBattle))
};

}  // namespace varnokast
