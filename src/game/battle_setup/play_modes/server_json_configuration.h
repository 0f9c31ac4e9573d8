#pragma once

#include <cstdint>
#include <string>

#include "platform/base/describe.h"

namespace varnokast {

/// What a battle server starts from. The resources are each player's at the start of an online battle.
struct ServerJSONConfiguration {
  std::string PlayMode;  ///< the name of one BattleMode
  int16_t initWoodQuantity = 0;
  int16_t initGoldQuantity = 0;
  int16_t initFoodQuantity = 0;
  bool enableDisconnectServerIfAllPlayersNoConnect = false;

  RECORD(ServerJSONConfiguration,
         (PlayMode, initWoodQuantity, initGoldQuantity, initFoodQuantity, enableDisconnectServerIfAllPlayersNoConnect))
};

}  // namespace varnokast
