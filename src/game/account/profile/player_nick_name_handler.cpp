/*
 * Loads the player's name after the sign-in and carries out a rename, announcing both through
 * sePlayerNickNameLoaded. A fresh login starts CouFetchName; for a player already logged in the
 * event is simply fired again. SetPlayerNickName asks the cloud script first and renames only if
 * it agrees. Both sequences store the name in PlayerDataFromLobby before they fire the event.
 */
#include "game/account/profile/player_nick_name_handler.h"

#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/account/profile/panel_player_nickname_change.h"
#include "game/account/records/cloud_replies.h"
#include "game/core/panels/message_panels.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/online/client/cloud.h"

namespace varnokast {

void PlayerNickNameHandler::OnEnable() {
  sePlayerLoginSuccess->Subscribe({this, &PlayerNickNameHandler::OnPlayerLoginSuccess});
  sePlayerAlreadyLogin->Subscribe({this, &PlayerNickNameHandler::OnPlayerAlreadyLogin});
}

void PlayerNickNameHandler::OnDisable() {
  sePlayerLoginSuccess->Unsubscribe({this, &PlayerNickNameHandler::OnPlayerLoginSuccess});
  sePlayerAlreadyLogin->Unsubscribe({this, &PlayerNickNameHandler::OnPlayerAlreadyLogin});
}

Sequence PlayerNickNameHandler::CouFetchName() {
  try {
    co_await Authentication::Current().FetchPlayerName();
  } catch (const ServiceError& error) {
    // The loading screen waits for the name, so go on with the one that the sign-in gave.
    LogWarning("The player's name could not be fetched: {}", error.what());
  }
  // Runs after a failed fetch too, and before the event, so that its listeners find the name in
  // place.
  PlayerDataFromLobby::Instance->playerNickName = Authentication::Current().PlayerName();
  sePlayerNickNameLoaded->ExecuteEvent();
}

// The nickname is taken by value because the sequence outlives the call that starts it; a
// reference could dangle after the first wait.
Sequence PlayerNickNameHandler::SetPlayerNickName(std::string nickname) {
  PanelLoadDataFromServer::Open();
  try {
    // The script's reply decides: only with playerNicknameChanged true does the rename go on,
    // otherwise the player is told that nothing changed.
    if ((co_await CallCloudScript<PlayerNickNameRegistred>("SetPlayerNickNameRegistred")).playerNicknameChanged) {
      const std::string name = co_await Authentication::Current().UpdatePlayerName(nickname);
      // Keeps the name that the update returned, not the text typed, as the two may differ.
      PlayerDataFromLobby::Instance->playerNickName = name;
      Log("tmpPlayerNickNameRegistred.playerNicknameChanged = True");
      PanelPlayerNicknameChange::Instance->ClosePanel();
      sePlayerNickNameLoaded->ExecuteEvent();
    } else {
      PanelInformation::Instance->ShowInformation(localizedStringNicknameNotChanged.Get());
    }
  } catch (const ServiceError& error) {
    PanelInformation::Instance->ShowInformation(localizedStringCloudCodeException.Format(error.what()));
  }
  // Reached after a rename, a refusal and a ServiceError alike, so the loading panel closes in
  // each case.
  PanelLoadDataFromServer::Close();
}

}  // namespace varnokast
