/*
 * Listens to the authentication events and passes a successful sign-in on to the game. The player
 * id is stored and compared with the previous one before the login event is raised, so its
 * listeners can rely on both.
 */
#include "game/account/start_up/login_player.h"

#include "game/core/panels/message_panels.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/online/client/authentication.h"
#include "platform/scene/preferences.h"

namespace varnokast {

void LoginPlayer::OnKept() {
  Authentication& authentication = Authentication::Current();
  authentication.onSignedIn.Add({this, &LoginPlayer::OnSignedIn});
  authentication.onSignInFailed.Add({this, &LoginPlayer::OnSignInFailed});
  authentication.onSignedOut.Add({this, [] { Log("OnSignedOut"); }});
  authentication.onExpired.Add({this, [] { Log("Expired"); }});
}

void LoginPlayer::OnSignedIn() {
  constexpr char kPreviousPlayerKey[] = "PreviousPlayerIdLogin";
  const std::string& playerId = Authentication::Current().PlayerId();
  Log("PlayerID: {}", playerId);
  PlayerDataFromLobby::Instance->SetPlayerIdLogin(playerId);
  // Must come before the write below, which would make the two ids equal and hide a change of
  // player.
  isNewPlayer = playerId != Prefs().GetString(kPreviousPlayerKey);
  Prefs().SetString(kPreviousPlayerKey, playerId);
  sePlayerAnonymouslyLoginFinish->ExecuteEvent();
}

void LoginPlayer::OnSignInFailed(const ServiceError& error) {
  LogError("OnSignInFailed {} {}", error.code, error.reason);
  // The login event is not raised here, so what waits for it does not start.
  PanelInformation::Instance->ShowInformation(localizedStringSignInFailed.Format(error.what()));
}

}  // namespace varnokast
