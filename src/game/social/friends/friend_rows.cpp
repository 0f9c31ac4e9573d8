/*
 * Fills the rows of the friends screen and turns their buttons into calls on the managers for
 * friends, requests, messages and the party. Setup stores the member in the row, and the buttons
 * later read the id or name from there. Each action ends by asking the panel to rebuild its lists,
 * which may destroy the very row that was pressed.
 */
#include "game/social/friends/friend_rows.h"

#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/social/friends/friends_lists.h"
#include "game/social/friends/friends_manager.h"
#include "game/social/friends/panel_friends.h"
#include "game/social/party/friends_messages.h"
#include "game/social/party/friends_party.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

void Refresh() {
  if (PanelFriends::Instance) PanelFriends::Instance->RefreshAll();
}

}  // namespace

void FriendRow::Setup(const Member& member) {
  refMember = member;
  if (textFriendName) textFriendName->SetPlainText(member.profileName);
}

void ButtonFriend::Setup(const Member& member) {
  FriendRow::Setup(member);
  // The availability serves as an index into both arrays. A negative value turns huge in the cast
  // and fails the size checks, so a value without an entry leaves the picture and text as they
  // were.
  const auto index = static_cast<size_t>(member.presence.availability);
  if (imageConectionStatus && index < arraySpritesConnectionStatus.size()) {
    imageConectionStatus->sprite = arraySpritesConnectionStatus[index];
  }
  if (textConnectionStatus && index < arrayTextsConnectionStatus.size()) {
    textConnectionStatus->SetText(arrayTextsConnectionStatus[index]);
  }
}

/// A partner who is removed or blocked is told first that the party is over, while he may still be written to.
void ButtonFriend::LeavePartyWith(const std::string& playerId) {
  if (FriendsParty::Instance->Holds(playerId)) FriendsMessages::Instance->SendNotInPartyToPlayerId(playerId);
  // Called whether or not he is in the party, as is the next line, so an invitation to someone who
  // never joined is forgotten too.
  FriendsParty::Instance->RemovePlayerFromParty(playerId);
  FriendsMessages::Instance->ForgetInvitation(playerId);
}

void ButtonFriend::ButtonRemoveFriend() {
  LeavePartyWith(refMember.id);
  FriendsManager::Instance->RemoveFriendUsingPlayerId(refMember.id);
  // Comes last because the refill clears the old rows, perhaps this one; nothing may read
  // refMember after it.
  Refresh();
}

void ButtonFriend::ButtonBlockFriend() {
  LeavePartyWith(refMember.id);
  FriendsManager::Instance->BlockFriendUsingPlayerId(refMember.id);
  Refresh();
}

void ButtonFriend::ButtonInviteToParty() {
  FriendsMessages::Instance->SendInvitePartyToPlayerId(refMember.id);
  Refresh();
}

void ButtonFriend::ButtonInviteToPvp() {
  FriendsMessages::Instance->SendInvitePvpToPlayerId(refMember.id);
  Refresh();
}

void ButtonFriendBlocked::ButtonUnblockFriend() {
  PanelLoadDataFromServer::Open();
  FriendsManager::Instance->UnblockFriendUsingPlayerId(refMember.id);
  PanelLoadDataFromServer::Close();
  Refresh();
}

// Accepting goes by name, since it is done by sending a request back by name; deleting goes by id.
void ButtonIncomingFriendRequest::ButtonAcceptRequest() { Accept(refMember.profileName); }

void ButtonIncomingFriendRequest::ButtonDeleteRequest() { Delete(refMember.id); }

// The name is taken by value, because a refill during the wait can destroy the row and its
// refMember. Nothing after the co_await reads a member of the row.
Task<> ButtonIncomingFriendRequest::Accept(std::string name) {
  PanelLoadDataFromServer::Open();
  co_await FriendsRequest::Instance->AcceptRequestUsingPlayerName(name);
  PanelLoadDataFromServer::Close();
  Refresh();
}

Task<> ButtonIncomingFriendRequest::Delete(std::string playerId) {
  PanelLoadDataFromServer::Open();
  // The called method catches ServiceError itself, so a refusal still gets to Close and the
  // loading panel does not stay open.
  co_await FriendsRequest::Instance->DeleteIncomingRequestUsingPlayerId(playerId);
  PanelLoadDataFromServer::Close();
  Refresh();
}

void ButtonOutgoingFriendRequest::ButtonDeleteRequest() { Delete(refMember.id); }

Task<> ButtonOutgoingFriendRequest::Delete(std::string playerId) {
  PanelLoadDataFromServer::Open();
  co_await FriendsRequest::Instance->DeleteOutgoingRequestUsingPlayerId(playerId);
  PanelLoadDataFromServer::Close();
  Refresh();
}

}  // namespace varnokast
