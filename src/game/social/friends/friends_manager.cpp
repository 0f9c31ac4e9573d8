/*
 * Sends the player's friend actions to the friends service and reports how they went. Each action
 * is a coroutine that catches ServiceError, logs it and shows a notice, so callers need no handler
 * of their own. Removing, blocking and unblocking confirm success with a localized notice, while a
 * sent request only returns its result and leaves the notice to the caller.
 */
#include "game/social/friends/friends_manager.h"

#include "game/core/panels/message_panels.h"
#include "game/social/friends/shown_name.h"
#include "platform/online/client/friends_service.h"

namespace varnokast {

void ReportFriendsFailure(const std::string& log, std::string notice) {
  // The text goes in as an argument, not as the format, because braces in a name or an error
  // message would otherwise be read as placeholders.
  LogError("{}", log);
  if (PanelInformation::Instance) PanelInformation::Instance->ShowInformation(ShownName(notice, notice.size()));
}

Task<bool> FriendsManager::SendFriendRequestUsingPlayerName(std::string name) {
  // Declared outside the try because the result is still needed after it.
  Relationship relationship;
  try {
    relationship = co_await FriendsService::Current().AddFriendByName(name);
  } catch (const ServiceError& error) {
    ReportFriendsFailure(fmt::format("SendFriendRequestUsingPlayerName Failed {} - {}.", name, error.what()),
                         fmt::format("SendFriendRequestUsingPlayerName Failed -{}.", error.what()));
    co_return false;
  }
  Log("Friend request sent to {}.", name);
  // Friend means the two are friends at once, FriendRequest that the request now stands. Any other
  // type gives false although no error was shown.
  co_return relationship.type == RelationshipType::Friend || relationship.type == RelationshipType::FriendRequest;
}

Task<> FriendsManager::RemoveFriendUsingPlayerId(std::string playerId) {
  // Like those of blocking and unblocking, its notice names the other player by the id it was given.
  const std::string name = ShownName(playerId);
  try {
    co_await FriendsService::Current().DeleteFriend(playerId);
  } catch (const ServiceError& error) {
    ReportFriendsFailure(fmt::format("RemoveFriendUsingPlayerId Failed {}. - {}", playerId, error.what()),
                         fmt::format("RemoveFriendUsingPlayerId Failed - {}.", error.reason));
    co_return;
  }
  Log("{} was removed from the friends list.", playerId);
  // The component may have been destroyed during the wait, and the localized text is its member;
  // the log line above uses only the coroutine's own copy of the id.
  if (!IsDestroyed()) PanelInformation::Instance->ShowInformation(localizedTextRemoved.Format(name));
}

// The caller's id usually lives in a row that a refresh may destroy, so Block takes its own copy
// before the first wait.
void FriendsManager::BlockFriendUsingPlayerId(const std::string& playerId) { Block(playerId); }

void FriendsManager::UnblockFriendUsingPlayerId(const std::string& playerId) { Unblock(playerId); }

Task<> FriendsManager::Block(std::string playerId) {
  // Like those of blocking and unblocking, its notice names the other player by the id it was given.
  const std::string name = ShownName(playerId);
  try {
    co_await FriendsService::Current().AddBlock(playerId);
  } catch (const ServiceError& error) {
    ReportFriendsFailure(fmt::format("BlockFriendUsingPlayerId Failed {}. - {}", playerId, error.what()),
                         fmt::format("BlockFriendUsingPlayerId Failed - {}.", error.what()));
    co_return;
  }
  // The same guard as after a removal: the text is read only while the component still exists.
  if (!IsDestroyed()) PanelInformation::Instance->ShowInformation(localizedTextBlocked.Format(name));
  Log("{} was blocked.", playerId);
}

Task<> FriendsManager::Unblock(std::string playerId) {
  // Like those of blocking and unblocking, its notice names the other player by the id it was given.
  const std::string name = ShownName(playerId);
  try {
    co_await FriendsService::Current().DeleteBlock(playerId);
  } catch (const ServiceError& error) {
    ReportFriendsFailure(fmt::format("UnblockFriendUsingPlayerId Failed {} - {}.", playerId, error.what()),
                         fmt::format("UnblockFriendUsingPlayerId Failed - {}.", error.what()));
    co_return;
  }
  if (!IsDestroyed()) PanelInformation::Instance->ShowInformation(localizedTextUnblocked.Format(name));
  Log("{} was unblocked.", playerId);
}

}  // namespace varnokast
