/*
 * Packs each friend message as a kind with a JSON or empty payload and hands it to the friends
 * service. The public senders use Send for one player or SendToTeamMates for the rest of the
 * party, and both lead to Deliver, which handles a refusal by itself. Open party invitations are
 * kept here with their time of sending, and FriendsEventsManagement consults them before it obeys
 * an answer.
 */
#include "game/social/party/friends_messages.h"

#include "game/core/panels/message_panels.h"
#include "game/social/party/friends_party.h"
#include "platform/base/codec.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/friends_service.h"

namespace varnokast {
namespace {

/// Delivery is never awaited; only a refusal is seen, and logged. One of an invitation to a lobby is shown too.
Task<> Deliver(std::string operation, std::string playerId, MessageRequest message, LocalizedText failure) {
  // Send does not await this task, so no caller could catch the error; it has to end here.
  try {
    co_await FriendsService::Current().Message(playerId, std::move(message));
  } catch (const ServiceError& error) {
    LogError("{} to {} failed: {}", operation, playerId, error.what());
    // An empty text marks a failure that is only logged.
    if (!failure.IsEmpty() && PanelInformation::Instance) {
      PanelInformation::Instance->ShowInformation(failure.Format(error.what()));
    }
  }
}

}  // namespace

MessageRequestPlayerData FriendsMessages::CreateMessageRequestPlayerData() {
  const Authentication& self = Authentication::Current();
  return {self.PlayerId(), self.PlayerName()};
}

void FriendsMessages::Send(const char* operation, const std::string& playerId, MessageType type, std::string payload) {
  const bool shown = type == MessageType::InviteLobbyCustom;
  Deliver(operation, playerId, {static_cast<uint8_t>(type), std::move(payload)},
          shown ? localizedTextLobbyInvitationFailed : LocalizedText());
  // Tells that the sending was begun, not that the message arrived. The payload is left out, as it
  // may hold a lobby's password.
  Log("{} sent to {}", operation, playerId);
}

void FriendsMessages::SendToTeamMates(const char* operation, MessageType type, std::string payload) {
  if (!FriendsParty::Instance) return;
  // The list leaves out the player's own id, so one who is alone sends nothing.
  for (const std::string& mate : FriendsParty::Instance->GetAllPlayersIdsOfPartyThatAreTeamMates()) {
    Send(operation, mate, type, payload);
  }
}

namespace {

constexpr double kInvitationSeconds = 120;

}  // namespace

bool FriendsMessages::Invited(const std::string& playerId) const {
  // Old invitations of all players are cleared whenever one is asked about. One sent at second
  // 1000 still counts at 1120 and is gone at 1121.
  std::erase_if(*invitations, [](const Invitation& old) { return old.sentAt < Time::Real() - kInvitationSeconds; });
  return std::ranges::count(*invitations, playerId, &Invitation::playerId) > 0;
}

void FriendsMessages::ForgetInvitation(const std::string& playerId) {
  std::erase_if(*invitations, [&](const Invitation& old) { return old.playerId == playerId; });
}

void FriendsMessages::SendInvitePartyToPlayerId(const std::string& playerId) {
  if (FriendsParty::Instance->PartyIsFull()) {
    PanelInformation::Instance->ShowInformation(localizedTextPartyFull.Get());
    return;
  }
  // Asked again, he has two minutes from now.
  ForgetInvitation(playerId);
  // Noted before the message goes out, so that even a quick answer finds its invitation. With the
  // older entry removed above, each player has at most one.
  invitations->push_back({playerId, Time::Real()});
  Send("SendInvitePartyToPlayerId", playerId, MessageType::InvitedToParty, ToJson(CreateMessageRequestPlayerData()));
  PanelInformation::Instance->ShowInformation(localizedTextInvitationSent.Get());
}

void FriendsMessages::SendInvitePvpToPlayerId(const std::string& playerId) {
  // Unlike a party invitation, a challenge is not noted, and no message kind answers it.
  Send("SendInvitePvpToPlayerId", playerId, MessageType::InvitePvp, ToJson(CreateMessageRequestPlayerData()));
  PanelInformation::Instance->ShowInformation(localizedTextChallengeSent.Get());
}

void FriendsMessages::SendStartSearchMatchInParty() {
  SendToTeamMates("SendStartSearchMatchInParty", MessageType::StartSearchMatch2vs2);
}

void FriendsMessages::SendInvitePartyDeclinedToPlayerId(const std::string& playerId) {
  Send("SendInvitePartyDeclinedToPlayerId", playerId, MessageType::InvitePartyDecline,
       ToJson(CreateMessageRequestPlayerData()));
}

void FriendsMessages::SendInvitePartyAcceptedToPlayerId(const std::string& playerId) {
  Send("SendInvitePartyAcceptedToPlayerId", playerId, MessageType::InvitePartyAcceptedByFriend,
       ToJson(CreateMessageRequestPlayerData()));
}

void FriendsMessages::SendStopSearchMatchInParty() {
  SendToTeamMates("SendStopSearchMatchInParty", MessageType::StopSearchMatchInParty);
}

// The port is not checked on this side; the receiver refuses one outside 1 to 65535.
void FriendsMessages::SendBattleForPartyFound(const std::string& address, int32_t port) {
  SendToTeamMates("SendBattleForPartyFound", MessageType::BattleForPartyFound,
                  ToJson(MessageBattleForPartyFound{address, port}));
}

void FriendsMessages::SendPlayerAlreadyInPartyWhenThisPlayerIsInvited(const std::string& playerId) {
  Send("SendPlayerAlreadyInPartyWhenThisPlayerIsInvited", playerId, MessageType::PlayerInvitedIsAlreadyInParty);
}

void FriendsMessages::SendLeaveParty() {
  // The receivers are read from the party, so this must be called while the mates are still in it.
  SendToTeamMates("SendLeaveParty", MessageType::PlayerLeaveParty, ToJson(CreateMessageRequestPlayerData()));
  // Whoever accepts an older invitation after this is told that he is not in the party.
  ForgetInvitations();
}

void FriendsMessages::SendNotInPartyToPlayerId(const std::string& playerId) {
  // Uses the kind for leaving, so the receiver takes this player out of his party by the usual
  // path.
  Send("SendNotInPartyToPlayerId", playerId, MessageType::PlayerLeaveParty, ToJson(CreateMessageRequestPlayerData()));
}

void FriendsMessages::SendInviteToLobbyCustom(const std::string& playerId, const std::string& lobbyId,
                                              const std::string& lobbyPassword) {
  Send("SendInviteToLobbyCustom", playerId, MessageType::InviteLobbyCustom,
       ToJson(MessageRequestInviteLobbyCustom{Authentication::Current().PlayerId(), lobbyId, lobbyPassword}));
}

void FriendsMessages::SendRequestInviteToLobbyCustomAccepted(const std::string& playerId) {
  Send("SendRequestInviteToLobbyCustomAccepted", playerId, MessageType::InviteToLobbyCustomAccepted);
}

void FriendsMessages::SendRequestInviteToLobbyCustomDeclined(const std::string& playerId) {
  Send("SendRequestInviteToLobbyCustomDeclined", playerId, MessageType::InviteToLobbyCustomDeclined);
}

void FriendsMessages::SendStopSearchMatchInPartyConfirmed() {
  // The receiver obeys this only when it comes from the party's owner.
  SendToTeamMates("SendStopSearchMatchInPartyConfirmed", MessageType::StopSearchMatchInPartyConfirmed);
}

}  // namespace varnokast
