#pragma once

// What party members and friends tell each other, inside the friends service's messages.

#include <cstdint>
#include <string>

#include "platform/base/describe.h"

namespace varnokast {

enum class MessageType : uint8_t {
  InvitedToParty = 1,
  InvitePvp = 2,
  StartSearchMatch2vs2 = 3,
  InvitePartyDecline = 4,
  InvitePartyAcceptedByFriend = 5,
  StopSearchMatchInParty = 6,
  BattleForPartyFound = 7,
  PlayerInvitedIsAlreadyInParty = 8,
  PlayerLeaveParty = 9,
  InviteLobbyCustom = 10,
  InviteToLobbyCustomAccepted = 11,
  InviteToLobbyCustomDeclined = 12,
  StopSearchMatchInPartyConfirmed = 13,
};

/// Who sends: his own signed-in id and name. A receiver takes neither from here, but from the services.
struct MessageRequestPlayerData {
  std::string playerId;
  std::string playerName;
  RECORD(MessageRequestPlayerData, (playerId, playerName))
};

struct MessageBattleForPartyFound {
  std::string ip;
  int32_t port = 0;
  RECORD(MessageBattleForPartyFound, (ip, port))
};

struct MessageRequestInviteLobbyCustom {
  std::string playerIdThatSendRequest;
  std::string lobbyId;
  std::string lobbyPassword;
  RECORD(MessageRequestInviteLobbyCustom, (playerIdThatSendRequest, lobbyId, lobbyPassword))
};

}  // namespace varnokast
