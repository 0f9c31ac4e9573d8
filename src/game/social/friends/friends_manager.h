#pragma once

#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Asks for friends by name, and removes, blocks and unblocks them. A refusal of the services is shown to the player.
class FriendsManager : public Component {
 public:
  static inline Published<FriendsManager> Instance;

  /// Each takes the other player's id.
  LocalizedText localizedTextRemoved;
  LocalizedText localizedTextBlocked;
  LocalizedText localizedTextUnblocked;

  /// Whether the request stands, or made a friend. Throws nothing: a refusal is shown.
  Task<bool> SendFriendRequestUsingPlayerName(std::string name);
  Task<> RemoveFriendUsingPlayerId(std::string playerId);
  // These run without the caller waiting.
  void BlockFriendUsingPlayerId(const std::string& playerId);
  void UnblockFriendUsingPlayerId(const std::string& playerId);

 private:
  void OnStart() override {
    if (!Instance) Instance = this;
  }
  Task<> Block(std::string playerId);
  Task<> Unblock(std::string playerId);

  AUTHORED(FriendsManager, Component, (localizedTextRemoved, localizedTextBlocked, localizedTextUnblocked))
};

/// Logs a refusal of the friends service as an error, and tells the player.
void ReportFriendsFailure(const std::string& log, std::string notice);

}  // namespace varnokast
