#pragma once

#include <cstdint>
#include <string>

#include "platform/base/describe.h"

namespace varnokast {

/// The cloud module that holds the game's server-side rules.
constexpr char kVarnokastBackend[] = "VarnokastBackend";

constexpr char kSoftCurrencyId[] = "COINSOFT";
constexpr char kHardCurrencyId[] = "COINHARD";

/// The reply of an operation that returns no data.
struct WrapperGenericResponse {
  bool success = false;
  std::string message;
  RECORD(WrapperGenericResponse, (success, message))
};

struct PlayerDataFromServerResponse {
  bool playerNicknameChanged = false;
  int gameVersion = 0;
  int playerQuantityBattlesPlayed = 0;
  int playerQuantityBattlesLose = 0;
  int playerPerfilIcon = 0;
  RECORD(PlayerDataFromServerResponse,
         (playerNicknameChanged, gameVersion, playerQuantityBattlesPlayed, playerQuantityBattlesLose, playerPerfilIcon))
};

struct PlayerNickNameRegistred {
  bool playerNicknameChanged = false;
  RECORD(PlayerNickNameRegistred, (playerNicknameChanged))
};

/// What each player of a matchmaking ticket brings along.
struct WrapperPlayerInQueue {
  uint8_t empireSelectedId = 0;
  RECORD(WrapperPlayerInQueue, (empireSelectedId))
};

}  // namespace varnokast
