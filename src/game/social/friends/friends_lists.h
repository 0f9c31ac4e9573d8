#pragma once

#include "platform/online/protocol/friends.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The friends, as the friends service's copy on this phone has them. Blocked players are never among them.
class FriendsList : public Component {
 public:
  static inline Published<FriendsList> Instance;

  /// Empty until the friends service has started.
  std::vector<Member> GetAllFriends() const;
  std::vector<Member> GetAllFriendsBlocked() const;
  bool GetIfThisPlayerIdIsFriend(const std::string& playerId) const;
  std::optional<std::string> GetFriendNameFromPlayerID(const std::string& playerId) const;

 private:
  void OnStart() override {
    if (!Instance) Instance = this;
  }

  AUTHORED(FriendsList, Component, ())
};

/// The requests that the player has received and sent, and the answers to those received.
class FriendsRequest : public Component {
 public:
  static inline Published<FriendsRequest> Instance;

  /// Without those of blocked players.
  std::vector<Member> GetAllIncomingFriendRequest() const;
  std::vector<Member> GetAllOutgoingFriendRequest() const;

  /// Asking back accepts.
  Task<> AcceptRequestUsingPlayerName(std::string name);
  Task<> DeleteIncomingRequestUsingPlayerId(std::string playerId);
  Task<> DeleteOutgoingRequestUsingPlayerId(std::string playerId);

 private:
  void OnStart() override {
    if (!Instance) Instance = this;
  }

  AUTHORED(FriendsRequest, Component, ())
};

/// Whether a member is in a list.
bool Lists(const std::vector<Member>& members, const std::string& playerId);

}  // namespace varnokast
