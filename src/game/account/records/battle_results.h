#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace varnokast {

/// The named arguments of "ProcessBattleResults", which only the battle's own server may call.
struct BattleResultsRequest {
  std::vector<std::string> argListWinningPlayerIds;
  std::vector<std::string> argListLosingPlayerIds;
  std::vector<std::vector<uint16_t>> argWinningPlayersMissionProgress;  ///< one for each winner
  std::vector<std::vector<uint16_t>> argLosingPlayersMissionProgress;
  float argBattleDurationTime = 0;  ///< seconds
  std::string argLeaderBoardId;
  RECORD(BattleResultsRequest, (argListWinningPlayerIds, argListLosingPlayerIds, argWinningPlayersMissionProgress,
                                argLosingPlayersMissionProgress, argBattleDurationTime, argLeaderBoardId))
};

struct PlayerDataResponse {
  std::string playerId;
  int16_t eloGet = 0;
  int16_t experienceGet = 0;
  int16_t softCurrencyGet = 0;
  std::vector<uint16_t> arrayPlayerMissionProgress;
  RECORD(PlayerDataResponse, (playerId, eloGet, experienceGet, softCurrencyGet, arrayPlayerMissionProgress))
};

/// Its lists are in the order of the request's.
struct BattleResultsResponse {
  bool success = false;
  std::string message;
  std::vector<PlayerDataResponse> winningPlayerData;
  std::vector<PlayerDataResponse> losingPlayerData;
  RECORD(BattleResultsResponse, (success, message, winningPlayerData, losingPlayerData))
};

}  // namespace varnokast
