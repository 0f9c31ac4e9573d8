#pragma once

#include "game/social/party/friend_messages.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Sends each kind of friend message. None waits for delivery; the answers are messages too.
class FriendsMessages : public Component {
 public:
  static inline Published<FriendsMessages> Instance;

  LocalizedText localizedTextPartyFull;
  LocalizedText localizedTextInvitationSent;
  LocalizedText localizedTextChallengeSent;
  /// Takes the services' reason.
  LocalizedText localizedTextLobbyInvitationFailed;

  void SendInvitePartyToPlayerId(const std::string& playerId);
  void SendInvitePvpToPlayerId(const std::string& playerId);
  void SendStartSearchMatchInParty();
  void SendInvitePartyDeclinedToPlayerId(const std::string& playerId);
  void SendInvitePartyAcceptedToPlayerId(const std::string& playerId);
  void SendStopSearchMatchInParty();
  void SendBattleForPartyFound(const std::string& address, int32_t port);
  void SendPlayerAlreadyInPartyWhenThisPlayerIsInvited(const std::string& playerId);
  void SendLeaveParty();
  void SendInviteToLobbyCustom(const std::string& playerId, const std::string& lobbyId,
                               const std::string& lobbyPassword);
  void SendRequestInviteToLobbyCustomAccepted(const std::string& playerId);
  void SendRequestInviteToLobbyCustomDeclined(const std::string& playerId);
  void SendStopSearchMatchInPartyConfirmed();

  /// Whether this phone has invited that player to its party since it was last alone.
  bool Invited(const std::string& playerId) const;
  void ForgetInvitations() { invitedPlayerIds->clear(); }

  static MessageRequestPlayerData CreateMessageRequestPlayerData();

 private:
  void OnStart() override {
    if (!Instance) Instance = this;
  }
  void Send(const char* operation, const std::string& playerId, MessageType type, std::string payload = {});
  void SendToTeamMates(const char* operation, MessageType type, std::string payload = {});

  static inline PerRuntime<std::vector<std::string>> invitedPlayerIds;

  AUTHORED(FriendsMessages, Component,
           (localizedTextPartyFull, localizedTextInvitationSent, localizedTextChallengeSent,
            localizedTextLobbyInvitationFailed))
};

}  // namespace varnokast
