#pragma once

#include "game/core/persistent.h"

namespace varnokast {

/// What one member of a party tells another about their search.
enum class MessageType {
  StartSearchMatch2vs2 = 3,
  StopSearchMatchInParty = 6,
  BattleForPartyFound = 7,
  StopSearchMatchInPartyConfirmed = 13,
};

struct PartyMessage {
  MessageType messageType;
  std::string serverIp;  ///< of a battle that was found
  uint16_t port = 0;
};

/// The party as matchmaking sees it. The game has no friends list to invite from, so in play a party is one player
/// alone, whose messages reach nobody.
class FriendsParty : public Persistent<FriendsParty> {
 public:
  std::vector<std::string> teamMates;  ///< login ids, without the player's own
  bool partyOwner = false;
  /// Raised for each team mate, with his login id.
  Event<const std::string&, const PartyMessage&> onSend;

  bool ThisPlayerIsInParty() const { return !teamMates.empty(); }
  bool PartyOf2PlayerIsReady() const { return teamMates.size() == 1; }

  void SendToTeamMates(const PartyMessage& message) const {
    for (const std::string& login : teamMates) onSend.Raise(login, message);
  }

  AUTHORED(FriendsParty, Persistent, ())
};

}  // namespace varnokast
