#include "game/social/friends/friends_manager.h"

#include "game/core/panels/message_panels.h"
#include "game/social/friends/shown_name.h"
#include "platform/online/client/friends_service.h"

namespace varnokast {
namespace {

/// The notices name a player by his name where the lists know it, and by his id where they do not.
std::string NameOrId(const std::string& playerId) {
  const Relationships& lists = FriendsService::Current().Lists();
  for (const std::vector<Member>* members : {&lists.friends, &lists.blocks, &lists.incoming, &lists.outgoing}) {
    for (const Member& member : *members) {
      if (member.id == playerId && !member.profileName.empty()) return ShownName(member.profileName);
    }
  }
  return ShownName(playerId);
}

}  // namespace

void ReportFriendsFailure(const std::string& log, std::string notice) {
  LogError("{}", log);
  if (PanelInformation::Instance) PanelInformation::Instance->ShowInformation(ShownName(notice, notice.size()));
}

Task<bool> FriendsManager::SendFriendRequestUsingPlayerName(std::string name) {
  Relationship relationship;
  try {
    relationship = co_await FriendsService::Current().AddFriendByName(name);
  } catch (const ServiceError& error) {
    ReportFriendsFailure(fmt::format("SendFriendRequestUsingPlayerName Failed {} - {}.", name, error.what()),
                         fmt::format("SendFriendRequestUsingPlayerName Failed -{}.", error.what()));
    co_return false;
  }
  Log("Friend request sent to {}.", name);
  co_return relationship.type == RelationshipType::Friend || relationship.type == RelationshipType::FriendRequest;
}

Task<> FriendsManager::RemoveFriendUsingPlayerId(std::string playerId) {
  const std::string name = NameOrId(playerId);
  try {
    co_await FriendsService::Current().DeleteFriend(playerId);
  } catch (const ServiceError& error) {
    ReportFriendsFailure(fmt::format("RemoveFriendUsingPlayerId Failed {}. - {}", playerId, error.what()),
                         fmt::format("RemoveFriendUsingPlayerId Failed - {}.", error.reason));
    co_return;
  }
  Log("{} was removed from the friends list.", playerId);
  if (!IsDestroyed()) PanelInformation::Instance->ShowInformation(localizedTextRemoved.Format(name));
}

void FriendsManager::BlockFriendUsingPlayerId(const std::string& playerId) { Block(playerId); }

void FriendsManager::UnblockFriendUsingPlayerId(const std::string& playerId) { Unblock(playerId); }

Task<> FriendsManager::Block(std::string playerId) {
  const std::string name = NameOrId(playerId);
  try {
    co_await FriendsService::Current().AddBlock(playerId);
  } catch (const ServiceError& error) {
    ReportFriendsFailure(fmt::format("BlockFriendUsingPlayerId Failed {}. - {}", playerId, error.what()),
                         fmt::format("BlockFriendUsingPlayerId Failed - {}.", error.what()));
    co_return;
  }
  if (!IsDestroyed()) PanelInformation::Instance->ShowInformation(localizedTextBlocked.Format(name));
  Log("{} was blocked.", playerId);
}

Task<> FriendsManager::Unblock(std::string playerId) {
  const std::string name = NameOrId(playerId);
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
