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
  /// To one whose acceptance came too late or to a full party: he is not in it, though his game took him in.
  void SendNotInPartyToPlayerId(const std::string& playerId);
  void SendInviteToLobbyCustom(const std::string& playerId, const std::string& lobbyId,
                               const std::string& lobbyPassword);
  void SendRequestInviteToLobbyCustomAccepted(const std::string& playerId);
  void SendRequestInviteToLobbyCustomDeclined(const std::string& playerId);
  void SendStopSearchMatchInPartyConfirmed();

  /// Whether this phone has invited that player to its party, and he has not answered yet. An invitation is good for
  /// two minutes, the time a player may be expected to take over the question.
  bool Invited(const std::string& playerId) const;
  /// Once answered or withdrawn, an invitation is good no longer.
  void ForgetInvitation(const std::string& playerId);
  void ForgetInvitations() { invitations->clear(); }

  static MessageRequestPlayerData CreateMessageRequestPlayerData();

 private:
  void OnStart() override {
    if (!Instance) Instance = this;
  }
  void Send(const char* operation, const std::string& playerId, MessageType type, std::string payload = {});
  void SendToTeamMates(const char* operation, MessageType type, std::string payload = {});

  struct Invitation {
    std::string playerId;
    double sentAt = 0;  ///< on the real clock
  };
  static inline PerRuntime<std::vector<Invitation>> invitations;

  AUTHORED(FriendsMessages, Component,
           (localizedTextPartyFull, localizedTextInvitationSent, localizedTextChallengeSent,
            localizedTextLobbyInvitationFailed))
};

}  // namespace varnokast
