/*
 * Answers questions about friends, blocks and requests from the lists that the friends service
 * holds, and passes the answers to requests on to that service. The getters return copies, so a
 * caller may keep them over several frames while the service's own lists change. The tasks handle
 * a ServiceError themselves by logging it and showing a notice.
 */
#include "game/social/friends/friends_lists.h"

#include "game/social/friends/friends_initialize_api.h"
#include "game/social/friends/friends_manager.h"
#include "platform/online/client/friends_service.h"

namespace varnokast {

// Compares ids only, one by one, so a changed name or presence does not matter.
bool Lists(const std::vector<Member>& members, const std::string& playerId) {
  return std::ranges::any_of(members, [&](const Member& member) { return member.id == playerId; });
}

std::vector<Member> FriendsList::GetAllFriends() const {
  if (!*FriendsInitializeAPI::FriendsAPIIsInitialize) return {};
  const Relationships& lists = FriendsService::Current().Lists();
  std::vector<Member> friends;
  for (const Member& member : lists.friends) {
    // A blocked player can still stand in the service's friends list, so he is taken out here; the
    // lookups by id below build on this filter.
    if (!Lists(lists.blocks, member.id)) friends.push_back(member);
  }
  return friends;
}

// Unlike GetAllFriends this does not look at the started flag; PanelFriends::RefreshAll checks it
// before calling.
std::vector<Member> FriendsList::GetAllFriendsBlocked() const { return FriendsService::Current().Lists().blocks; }

bool FriendsList::GetIfThisPlayerIdIsFriend(const std::string& playerId) const {
  return Lists(GetAllFriends(), playerId);
}

std::optional<std::string> FriendsList::GetFriendNameFromPlayerID(const std::string& playerId) const {
  // Searches the filtered list, so a blocked friend gives nullopt, as does every id before the
  // service has started.
  for (const Member& member : GetAllFriends()) {
    if (member.id == playerId) return member.profileName;
  }
  return std::nullopt;
}

std::vector<Member> FriendsRequest::GetAllIncomingFriendRequest() const {
  const Relationships& lists = FriendsService::Current().Lists();
  std::vector<Member> incoming;
  for (const Member& member : lists.incoming) {
    if (!Lists(lists.blocks, member.id)) incoming.push_back(member);
  }
  return incoming;
}

std::vector<Member> FriendsRequest::GetAllOutgoingFriendRequest() const {
  // Passed on unfiltered, unlike the incoming ones: a request sent to a player who is now blocked
  // still shows and can be withdrawn.
  return FriendsService::Current().Lists().outgoing;
}

Task<> FriendsRequest::AcceptRequestUsingPlayerName(std::string name) {
  try {
    co_await FriendsManager::Instance->SendFriendRequestUsingPlayerName(name);
  } catch (const ServiceError& error) {
    ReportFriendsFailure(fmt::format("AcceptRequestUsingPlayerName Failed {}. - {}", name, error.what()),
                         fmt::format("AcceptRequestUsingPlayerName Failed - {}.", error.what()));
    co_return;
  }
  Log("AcceptRequestUsingPlayerName {} was accepted.", name);
}

// A refusal ends here, so the awaiting caller carries on as after a success and cannot tell the
// two apart.
Task<> FriendsRequest::DeleteIncomingRequestUsingPlayerId(std::string playerId) {
  try {
    co_await FriendsService::Current().DeleteIncomingRequest(playerId);
  } catch (const ServiceError& error) {
    // The log gets the player's id; the notice on screen carries only the error text.
    ReportFriendsFailure(fmt::format("DeleteIncomingRequestUsingPlayerId Failed {}. - {}", playerId, error.what()),
                         fmt::format("DeleteIncomingRequestUsingPlayerId Failed - {}.", error.what()));
    co_return;
  }
  Log("DeleteIncomingRequestUsingPlayerId {} was deleted.", playerId);
}

Task<> FriendsRequest::DeleteOutgoingRequestUsingPlayerId(std::string playerId) {
  try {
    co_await FriendsService::Current().DeleteOutgoingRequest(playerId);
  } catch (const ServiceError& error) {
    ReportFriendsFailure(fmt::format("DeleteOutgoingRequestUsingPlayerId Failed {}. - {}", playerId, error.what()),
                         fmt::format("DeleteOutgoingRequestUsingPlayerId Failed - {}.", error.what()));
    co_return;
  }
  Log("DeleteOutgoingRequestUsingPlayerId {} was deleted.", playerId);
}

}  // namespace varnokast
