#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/describe.h"
#include "platform/base/node.h"

namespace varnokast {

struct RosterEntry {
  std::string playerId;
  uint8_t empireId = 0;  ///< as given when the search began
  uint8_t team = 0;  ///< a custom battle's players bring their own teams: there each has one to himself
  RECORD(RosterEntry, (playerId, empireId, team))
};

/// All that a dedicated battle server is told: the JSON of its start file. It holds a secret, so never log it.
struct BattleLaunch {
  Node configuration;  ///< the game's own start record, passed through from the queue's entry
  std::string battleId;
  uint16_t port = 0;
  std::vector<RosterEntry> roster;
  std::string hostPlayerId;  ///< who created a custom battle's ticket; empty in other modes
  std::string servicesUrl;
  std::string credential;  ///< what the server shows to the services, good for this battle alone
  std::string ticketKey;  ///< checks the players' tickets

  /// Null for someone who is not on the roster.
  const RosterEntry* Find(const std::string& playerId) const {
    for (const RosterEntry& entry : roster) {
      if (entry.playerId == playerId) return &entry;
    }
    return nullptr;
  }

  RECORD(BattleLaunch, (configuration, battleId, port, roster, hostPlayerId, servicesUrl, credential, ticketKey))
};

}  // namespace varnokast
