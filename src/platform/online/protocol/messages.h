#pragma once

// The records that the game and the services exchange.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/describe.h"
#include "platform/base/node.h"
#include "platform/base/ordered.h"

namespace varnokast {

/// The body of every reply that is not a success.
struct FailureReply {
  int code = 0;
  std::string reason;
  std::string message;
  RECORD(FailureReply, (code, reason, message))
};

/// What a device signs to prove that it holds its key for these services, whatever address it reached them by.
struct SignInChallenge {
  std::string servicesId;  ///< the same for as long as the services keep their data
  std::string challenge;  ///< good for one minute
  RECORD(SignInChallenge, (servicesId, challenge))
};

struct SignInReply {
  std::string playerId;
  std::string playerName;  ///< empty until one has been asked for
  std::string accessToken;
  std::string renewalToken;
  RECORD(SignInReply, (playerId, playerName, accessToken, renewalToken))
};

struct MatchPlayer {
  std::string id;
  Node customData;
  RECORD(MatchPlayer, (id, customData))
};

struct MatchTicketRequest {
  std::vector<MatchPlayer> players;
  std::string queueName;
  OrderedMap<std::string, Node> attributes;
  RECORD(MatchTicketRequest, (players, queueName, attributes))
};

struct MatchTicket {
  std::string id;
  RECORD(MatchTicket, (id))
};

enum class MatchStatus { Timeout = 1, Failed = 2, InProgress = 3, Found = 4 };
DESCRIBE_ENUM(MatchStatus, Timeout, Failed, InProgress, Found)

struct MatchAssignment {
  MatchStatus status = MatchStatus::InProgress;
  std::string address;
  std::optional<uint16_t> port;
  /// While in progress: a match is made, and waits until a battle server is free for it.
  bool waitingForServer = false;
  RECORD(MatchAssignment, (status, address, port, waitingForServer))
};

/// One thing that a player owns. A player may own one kind of thing several times, each its own entry.
struct InventoryEntry {
  int64_t playersInventoryItemId = 0;  ///< the entry's own id, which grows with each entry
  std::string inventoryItemId;  ///< what it is
  RECORD(InventoryEntry, (playersInventoryItemId, inventoryItemId))
};

/// A page of a player's inventory, asked for with the id of the last entry already read ("after") and a "count".
struct InventoryPage {
  std::vector<InventoryEntry> items;
  bool hasMore = false;
  RECORD(InventoryPage, (items, hasMore))
};

/// The matchmaker's code for a ticket that it will not take.
constexpr int kMatchmakingBadRequest = 21400;

}  // namespace varnokast
