/*
 * Turns what the friends service reports into changes of the party, the match search and the
 * screens. Handlers are added once the friends API reports ready. A message passes CanObey, then
 * the check that its sender is a friend, then Obey, which tests for most kinds whether this sender
 * may send it now. Invitations end in a question whose callbacks answer through FriendsMessages
 * and change the party or the lobby. When the home scene loads, held messages are replayed before
 * offline friends leave the party.
 */
#include "game/social/party/friends_events_management.h"

#include "game/core/panels/message_panels.h"
#include "game/social/friends/friends_initialize_api.h"
#include "game/social/friends/friends_lists.h"
#include "game/social/friends/panel_friends.h"
#include "game/social/friends/panel_notify_new_connections.h"
#include "game/social/friends/shown_name.h"
#include "game/social/lobbies/lobbies_manager.h"
#include "game/social/lobbies/panel_lobby_custom.h"
#include "game/social/matchmaking/find_match.h"
#include "game/social/matchmaking/panel_search_match.h"
#include "game/social/matchmaking/panel_select_play_mode.h"
#include "game/social/party/friends_messages.h"
#include "game/social/party/friends_party.h"
#include "platform/base/codec.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/friends_service.h"
#include "platform/scene/scenes.h"

namespace varnokast {
namespace {

/// Nothing, with a log line, for a payload that is not of its record.
template <class T>
std::optional<T> ReadPayload(const MessageRequest& message) {
  std::optional<T> payload = FromJson<T>(message.message);
  // Only the kind is logged, not the text that failed to parse.
  if (!payload) LogWarning("A friend message of kind {} was dropped: its payload cannot be read", message.messageType);
  return payload;
}

}  // namespace

// A copy that Instance does not point at adds no handlers, so no event is handled twice.
void FriendsEventsManagement::OnStart() {
  if (Instance.Find() == this) StartSequence(CouSubscribeWhenReady());
}

// Polls once per frame with no time limit; until the flag is set, none of the handlers is in
// place.
Sequence FriendsEventsManagement::CouSubscribeWhenReady() {
  while (!*FriendsInitializeAPI::FriendsAPIIsInitialize) co_await NextFrame();
  Subscribe();
}

void FriendsEventsManagement::Subscribe() {
  // The exchange sets the flag and returns its old value, so a second call leaves before it can
  // add the handlers again.
  if (std::exchange(subscribed, true)) return;
  FriendsService& friends = FriendsService::Current();
  friends.onRelationshipAdded.Add({this, &FriendsEventsManagement::OnRelationshipChanged});
  friends.onRelationshipDeleted.Add({this, &FriendsEventsManagement::OnRelationshipChanged});
  friends.onPresenceUpdated.Add({this, &FriendsEventsManagement::OnPresenceUpdated});
  friends.onMessageReceived.Add({this, &FriendsEventsManagement::OnMessageReceived});
  Scenes().onSceneLoaded.Add({this, &FriendsEventsManagement::OnSceneLoaded});
  Runtime::Current().onFocusChanged.Add({this, &FriendsEventsManagement::OnFocusChanged});
  // Comes after the message handler is added: a message handed out before that would find no
  // listener here.
  friends.ReleaseHeldMessages();
  // Changes from before the handlers were added raised nothing here, so a panel that exists
  // already is refreshed once by hand.
  if (GetIfIsInLobbyScene() && PanelFriends::Instance.Cached()) PanelFriends::Instance->RefreshAll();
}

// Mirrors Subscribe: each of its six Adds has its removal here, so a handler added there needs one
// here too. The instance is tested first, so that another copy leaves the flag alone; a false flag
// means that there is nothing to remove.
void FriendsEventsManagement::OnDisable() {
  if (Instance.Find() != this || !std::exchange(subscribed, false)) return;
  FriendsService& friends = FriendsService::Current();
  friends.onRelationshipAdded.RemoveAllOf(this);
  friends.onRelationshipDeleted.RemoveAllOf(this);
  friends.onPresenceUpdated.RemoveAllOf(this);
  friends.onMessageReceived.RemoveAllOf(this);
  Scenes().onSceneLoaded.RemoveAllOf(this);
  Runtime::Current().onFocusChanged.RemoveAllOf(this);
}

// Looks through all loaded scenes, so home counts even when other scenes are loaded beside it.
bool FriendsEventsManagement::GetIfIsInLobbyScene() const {
  return std::ranges::any_of(Scenes().Loaded(), [&](const Scene* scene) { return scene->Name() == sceneLobby; });
}

// Serves both the added and the deleted event and is not told which one was raised. That is why
// the friends list is asked whether the member is still a friend.
void FriendsEventsManagement::OnRelationshipChanged(const Relationship& relationship) {
  if (!GetIfIsInLobbyScene()) return;
  // A partner who is no longer a friend is no longer in the party either.
  if (relationship.type == RelationshipType::Friend && FriendsParty::Instance && FriendsList::Instance &&
      !FriendsList::Instance->GetIfThisPlayerIdIsFriend(relationship.member.id)) {
    FriendsParty::Instance->RemovePlayerFromParty(relationship.member.id);
  }
  if (PanelFriends::Instance) PanelFriends::Instance->RefreshAll();
}

void FriendsEventsManagement::OnPresenceUpdated(const std::string& playerId, const Presence& presence) {
  if (!GetIfIsInLobbyScene() || !FriendsList::Instance) return;
  const std::optional<std::string> name = FriendsList::Instance->GetFriendNameFromPlayerID(playerId);
  // A player whose name the friends list does not know raises no notice.
  if (name && presence.availability != Availability::Offline && PanelNotifyNewConnections::Instance) {
    PanelNotifyNewConnections::Instance->AddFriendConnected(*name);
  }
  // No check for membership is needed, since RemovePlayerFromParty ignores an id that the party
  // does not hold.
  if (presence.availability == Availability::Offline && FriendsParty::Instance) {
    FriendsParty::Instance->RemovePlayerFromParty(playerId);
  }
  if (PanelFriends::Instance) PanelFriends::Instance->RefreshAll();
}

// Makes up for Offline updates that OnPresenceUpdated ignored while the player was away from home.
void FriendsEventsManagement::RemoveAllFriendsOfflineFromParty() {
  if (!FriendsList::Instance || !FriendsParty::Instance) return;
  for (const Member& member : FriendsList::Instance->GetAllFriends()) {
    if (member.presence.availability == Availability::Offline) FriendsParty::Instance->RemovePlayerFromParty(member.id);
  }
}

void FriendsEventsManagement::OnSceneLoaded(Scene& scene) {
  if (scene.Name() == sceneLobby) StartSequence(CouCatchUpAtHome());
}

/// Back home, as after a battle: once the home screen's parts have started, the party hears what its mate did
/// meanwhile, and the party and the badge follow who went offline.
Sequence FriendsEventsManagement::CouCatchUpAtHome() {
  while (GetIfIsInLobbyScene() && !CanObey()) co_await NextFrame();
  // The wait ends either because all is ready or because home was unloaded again. In the second
  // case the held messages stay where they are for the next return.
  if (!GetIfIsInLobbyScene()) co_return;
  // The list is emptied before the replay, so a message that has to be held again goes into the
  // new list and does not disturb this loop.
  for (const FriendMessage& message : std::exchange(heldUntilHome, {})) OnMessageReceived(message);
  // Must follow the replay. A friend who accepted and then went offline is first added by his held
  // message and then removed here; the other way round he would stay in the party.
  RemoveAllFriendsOfflineFromParty();
  if (PanelFriends::Instance) PanelFriends::Instance->RefreshAll();
}

// OnMessageReceived, Obey and FromMate use these three instances without testing them again, so
// this must hold before a message is acted on.
bool FriendsEventsManagement::CanObey() const {
  return GetIfIsInLobbyScene() && FriendsList::Instance && FriendsMessages::Instance && FriendsParty::Instance;
}

void FriendsEventsManagement::OnFocusChanged(bool focused) {
  if (focused && GetIfIsInLobbyScene()) RemoveAllFriendsOfflineFromParty();
}

// Called by the service for new messages and by CouCatchUpAtHome for held ones, so both go through
// the same checks.
void FriendsEventsManagement::OnMessageReceived(const FriendMessage& message) {
  // The enum can hold a number that has no enumerator; such a message passes here and is refused
  // in the default case of Obey.
  const MessageType kind{message.message.messageType};
  if (!CanObey()) {
    // Away from home, as in a battle, the search and the invitations are not the player's to answer; but a mate who
    // joined or left the party did so on his side, and the party would be out of step if that were forgotten.
    const bool changesParty = kind == MessageType::InvitePartyAcceptedByFriend || kind == MessageType::PlayerLeaveParty;
    // Nothing about the sender is checked yet; that happens at the replay, against the friends and
    // party of that moment. When sixteen are held, a further one is dropped and the earlier ones
    // stay.
    if (changesParty && heldUntilHome.size() < kMostHeldUntilHome) heldUntilHome.push_back(message);
    return;
  }
  // A lobby's password goes into no log. Each message is logged as it comes, at the level of news rather than of
  // errors: a message that came is no failure.
  Log("OnMessageReceived message type : {} content message : {}", message.message.messageType,
      kind == MessageType::InviteLobbyCustom ? std::string("(an invitation to a lobby)") : message.message.message);
  // The services let only friends write; one whom the player has blocked since is not heard either.
  if (!FriendsList::Instance->GetIfThisPlayerIdIsFriend(message.senderId)) {
    LogWarning("A friend message from {}, who is no friend, was dropped", message.senderId);
    return;
  }
  Obey(message);
}

// The party also holds the player's own id, so Holds alone would accept him as his own mate.
bool FriendsEventsManagement::FromMate(const std::string& senderId) const {
  return senderId != Authentication::Current().PlayerId() && FriendsParty::Instance->Holds(senderId);
}

// Works by exclusion: in a party of two, if this player is not the owner, the other one is. With a
// larger maxQuantityPlayersInParty this would no longer single out the owner.
bool FriendsEventsManagement::FromOwner(const std::string& senderId) const {
  return FromMate(senderId) && !FriendsParty::Instance->PartyOwner;
}

/// Identities come from the services, never from the payload, which is read only to check that it is well formed.
void FriendsEventsManagement::Obey(const FriendMessage& message) {
  FriendsParty& party = *FriendsParty::Instance;
  FriendsMessages& messages = *FriendsMessages::Instance;
  const std::string& sender = message.senderId;
  // Only for texts on the screen. The party and InvitedToParty get the name as the service gave
  // it.
  const std::string name = ShownName(message.senderName);
  const auto refuse = [&](const char* rule) {
    LogWarning("A friend message of kind {} from {} was dropped: {}", message.message.messageType, sender, rule);
  };
  switch (MessageType{message.message.messageType}) {
    case MessageType::InvitedToParty:
      if (ReadPayload<MessageRequestPlayerData>(message.message)) InvitedToParty(sender, message.senderName);
      break;
    case MessageType::InvitePvp:
      if (ReadPayload<MessageRequestPlayerData>(message.message)) {
        PanelInformation::Instance->ShowInformation(localizedTextInvitationToChallenge.Format(name));
      }
      break;
    case MessageType::StartSearchMatch2vs2:
      // This kind is sent with no payload, so the sender's role is all there is to check.
      if (!FromOwner(sender)) return refuse("only the party's owner starts its search");
      FindMatch::Instance->JoinSearchMatchBattle2vs2();
      break;
    case MessageType::InvitePartyDecline:
      if (!messages.Invited(sender)) return refuse("nobody invited him");
      if (ReadPayload<MessageRequestPlayerData>(message.message)) {
        // Closes the invitation, so a second decline from him is refused by the check above.
        messages.ForgetInvitation(sender);
        PanelInformation::Instance->ShowInformation(localizedTextInvitationToPartyRejected.Format(name));
      }
      break;
    case MessageType::InvitePartyAcceptedByFriend:
      // Must come before the invitation check. After a first acceptance the invitation is
      // forgotten and the party has two members, so a repeated one would otherwise tell a present
      // mate that he is not in the party.
      if (party.Holds(sender)) return refuse("he is in the party already");
      if (!ReadPayload<MessageRequestPlayerData>(message.message)) return;
      // His game has taken him into the party, so he is told that he is not in it.
      if (!messages.Invited(sender) || party.PartyIsFull()) {
        messages.ForgetInvitation(sender);
        messages.SendNotInPartyToPlayerId(sender);
        return refuse(party.PartyIsFull() ? "the party is full" : "nobody invited him, or long ago");
      }
      messages.ForgetInvitation(sender);
      // Must come before the addition: ownership is taken only while the party has one member, and
      // with the partner added it has two.
      party.SetPartyOwnerIfOnlyPlayerExitsInParty();
      party.AddPlayerIdToParty(sender, message.senderName);
      PanelInformation::Instance->ShowInformation(localizedTextInvitationToPartyAccepted.Format(name));
      break;
    case MessageType::StopSearchMatchInParty:
      if (!FromMate(sender)) return refuse("only the party's mate stops its search");
      // Only the owner's FindMatch is told of the stop; on the partner's side the panel alone is.
      if (party.PartyOwner) FindMatch::Instance->FriendPlayerInPartyStopSearchMatch();
      PanelSearchMatch::Instance->FriendPlayerInPartyStopSearchMatch();
      break;
    case MessageType::BattleForPartyFound: {
      if (!FromOwner(sender)) return refuse("only the party's owner hands on a battle");
      const std::optional<MessageBattleForPartyFound> battle = ReadPayload<MessageBattleForPartyFound>(message.message);
      if (!battle) return;
      // The port is checked before it is narrowed to 16 bits, where 70000 would silently become
      // 4464.
      if (battle->port <= 0 || battle->port > 65535 || battle->ip.empty() || battle->ip.size() > 253) {
        return refuse("that is no battle server");
      }
      FindMatch::Instance->MatchFound(battle->ip, static_cast<uint16_t>(battle->port));
      break;
    }
    case MessageType::PlayerInvitedIsAlreadyInParty:
      if (!messages.Invited(sender)) return refuse("nobody invited him");
      // An acceptance that he sends after this counts as uninvited.
      messages.ForgetInvitation(sender);
      PanelInformation::Instance->ShowInformation(localizedTextPlayerAlreadyInParty.Get());
      break;
    case MessageType::PlayerLeaveParty:
      // This kind also comes from an inviter who could not take the player in, through
      // SendNotInPartyToPlayerId. Removing the sender then undoes what the accept callback of
      // InvitedToParty did.
      if (!FromMate(sender)) return refuse("he is not in the party");
      if (ReadPayload<MessageRequestPlayerData>(message.message)) party.RemovePlayerFromParty(sender);
      break;
    case MessageType::InviteLobbyCustom:
      InvitedToLobby(sender, message.message.message);
      break;
    case MessageType::InviteToLobbyCustomAccepted:
      // The answers to a lobby invitation change nothing here; the log line is their whole effect.
      Log("InviteToLobbyCustomAccepted");
      break;
    case MessageType::InviteToLobbyCustomDeclined:
      Log("InviteToLobbyCustomDeclined");
      break;
    case MessageType::StopSearchMatchInPartyConfirmed:
      if (!FromOwner(sender)) return refuse("only the party's owner ends its search");
      FindMatch::Instance->PartnerSearchEnded();
      break;
    default:
      refuse("there is no such kind");
  }
}

void FriendsEventsManagement::InvitedToParty(const std::string& senderId, const std::string& senderName) {
  // A player who has a partner already is not asked; the inviter gets his answer at once.
  if (FriendsParty::Instance->ThisPlayerIsInParty()) {
    FriendsMessages::Instance->SendPlayerAlreadyInPartyWhenThisPlayerIsInvited(senderId);
    return;
  }
  // The id and name are captured by value because the question is answered after this call has
  // returned.
  const auto accept = [senderId, senderName] {
    FriendsParty& party = *FriendsParty::Instance;
    // A second acceptance, or one after another party was formed, changes nothing.
    if (party.ThisPlayerIsInParty()) return;
    // The inviter owns the party, so the one who accepts gives up any ownership left from before.
    // From then on FromOwner is true for the inviter's messages.
    party.PartyOwner = false;
    party.AddPlayerIdToParty(senderId, senderName);
    FriendsMessages::Instance->SendInvitePartyAcceptedToPlayerId(senderId);
    PanelSelectPlayMode::Instance->ButtonBack();
  };
  const auto reject = [senderId] { FriendsMessages::Instance->SendInvitePartyDeclinedToPlayerId(senderId); };
  PanelInformationDecision::Instance->ShowInformation(localizedTextInvitationToParty.Format(ShownName(senderName)),
                                                      localizedTextAccept.Get(), localizedTextReject.Get(),
                                                      {this, accept}, {this, reject});
}

/// Accepting leaves the lobby that the player is in, if any, and takes him to the room of tables with the new one.
void FriendsEventsManagement::InvitedToLobby(const std::string& senderId, const std::string& payload) {
  // The playerIdThatSendRequest of the record is not used; answers go to the sender id that came
  // with the message.
  const std::optional<MessageRequestInviteLobbyCustom> invitation = FromJson<MessageRequestInviteLobbyCustom>(payload);
  if (!invitation || invitation->lobbyId.empty()) {
    LogWarning("An invitation to a lobby from {} was dropped: it cannot be read", senderId);
    return;
  }
  const auto accept = [this, senderId, lobbyId = invitation->lobbyId, password = invitation->lobbyPassword] {
    // Sent before the join is tried, so it reports the player's answer and not that he got into
    // the lobby.
    FriendsMessages::Instance->SendRequestInviteToLobbyCustomAccepted(senderId);
    AcceptLobbyInvitation(lobbyId, password);
  };
  const auto reject = [senderId] { FriendsMessages::Instance->SendRequestInviteToLobbyCustomDeclined(senderId); };
  PanelInformationDecision::Instance->ShowInformation(localizedTextInvitationToLobbyCustom.Get(),
                                                      localizedTextAccept.Get(), localizedTextReject.Get(),
                                                      {this, accept}, {this, reject});
}

// The strings are taken by value because the coroutine still needs them after its suspensions,
// when the caller's may be gone.
Task<> FriendsEventsManagement::AcceptLobbyInvitation(std::string lobbyId, std::string password) {
  LobbiesManager& lobbies = *LobbiesManager::Instance;
  if (lobbies.ActualLobbyId() == lobbyId) co_return;
  if (lobbies.PlayerCreatedLobby) co_await lobbies.DeleteLobbyCreatedByLocalPlayer();
  if (lobbies.PlayerJoinedToLobby) co_await lobbies.LocalPlayerLeaveActualLobby();
  // Checked again after the awaits: the player may still be in a lobby, or home may have been
  // unloaded meanwhile.
  if (lobbies.InLobby() || !GetIfIsInLobbyScene()) co_return;
  const bool roomShown = PanelLobbyCustom::Instance && PanelLobbyCustom::Instance->GetObject().IsActive();
  if (!roomShown) {
    // From anywhere else at home the room opens first, so that the lobby has its table when the join comes.
    PanelSelectPlayMode::Instance->OnPlayModeLobbyCustomSelected.Raise();
    co_await lobbies.InitializeAllLobbiesAvailables();
  }
  co_await lobbies.JoinToLobby(lobbyId, password, {this, &FriendsEventsManagement::OnJoinedToLobby}, {});
}

}  // namespace varnokast
