#pragma once

#include "game/core/persistent.h"
#include "platform/localization/localized_text.h"
#include "platform/online/protocol/friends.h"

namespace varnokast {

class Scene;

/// Hears the friends service for the whole run: messages between friends, which drive the party, and changes of
/// relationships and presence, which the friends screen and the party follow. Messages count only while the home
/// scene is loaded, but for joins and leaves of the party, which wait until it is; each kind is obeyed only from the
/// one who may send it.
class FriendsEventsManagement : public Persistent<FriendsEventsManagement> {
 public:
  std::string sceneLobby = "LobbyScene";
  LocalizedText localizedTextAccept;
  LocalizedText localizedTextReject;
  /// These four take the other player's name.
  LocalizedText localizedTextInvitationToParty;
  LocalizedText localizedTextInvitationToPartyAccepted;
  LocalizedText localizedTextInvitationToPartyRejected;
  LocalizedText localizedTextInvitationToChallenge;
  LocalizedText localizedTextPlayerAlreadyInParty;
  LocalizedText localizedTextInvitationToLobbyCustom;

  bool GetIfIsInLobbyScene() const;
  void RemoveAllFriendsOfflineFromParty();
  void OnJoinedToLobby() {}

 private:
  void OnStart() override;
  void OnDisable() override;
  Sequence CouSubscribeWhenReady();
  void Subscribe();

  void OnRelationshipChanged(const Relationship& relationship);
  void OnPresenceUpdated(const std::string& playerId, const Presence& presence);
  void OnMessageReceived(const FriendMessage& message);
  void OnSceneLoaded(Scene& scene);
  void OnFocusChanged(bool focused);
  Sequence CouCatchUpAtHome();
  /// The home scene is loaded and its parts that the messages act on have started.
  bool CanObey() const;

  void Obey(const FriendMessage& message);
  void InvitedToParty(const std::string& senderId, const std::string& senderName);
  void InvitedToLobby(const std::string& senderId, const std::string& payload);
  Task<> AcceptLobbyInvitation(std::string lobbyId, std::string password);
  /// The other member of the party, and its owner when the player is not.
  bool FromOwner(const std::string& senderId) const;
  bool FromMate(const std::string& senderId) const;

  bool subscribed = false;
  /// Joins and leaves of the party that came while the player was away from home, in their order.
  std::vector<FriendMessage> heldUntilHome;
  static constexpr size_t kMostHeldUntilHome = 16;

  AUTHORED(FriendsEventsManagement, Persistent,
           (sceneLobby, localizedTextAccept, localizedTextReject, localizedTextInvitationToParty,
            localizedTextInvitationToPartyAccepted, localizedTextInvitationToPartyRejected,
            localizedTextInvitationToChallenge, localizedTextPlayerAlreadyInParty,
            localizedTextInvitationToLobbyCustom))
};

}  // namespace varnokast
