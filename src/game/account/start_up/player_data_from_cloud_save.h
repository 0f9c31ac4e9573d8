#pragma once

#include "game/account/records/cloud_replies.h"
#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"

namespace varnokast {

/// The summary that the services give once a run, after the sign-in. Everything reads as zero until it is there.
class PlayerDataFromCloudSave : public Persistent<PlayerDataFromCloudSave> {
 public:
  int PlayerTotalGames() const { return playerTotalGames; }
  int PlayerTotalGamesWon() const { return playerTotalGamesWon; }
  /// A battle that the services have counted since the login data came, so that the summary stays true until the next
  /// run reads it again.
  void CountBattle(bool won);
  bool PlayerNicknameChanged() const {
    return refPlayerDataFromServer && refPlayerDataFromServer->playerNicknameChanged;
  }
  /// Whether the login data of this run has arrived.
  bool LoginDataHeld() const { return refPlayerDataFromServer.has_value(); }
  int GameVersion() const { return refPlayerDataFromServer ? refPlayerDataFromServer->gameVersion : 0; }

 private:
  void OnKept() override;
  void OnPlayerAnonymouslyLoginFinish() { StartSequence(CloudCodeGetPlayerDataFromServer()); }
  Sequence CloudCodeGetPlayerDataFromServer();

  Ref<ScriptableEventEmpty> sePlayerAnonymouslyLoginFinish;
  Ref<ScriptableEventEmpty> sePlayerDataFromServerLoaded;
  std::optional<PlayerDataFromServerResponse> refPlayerDataFromServer;
  int playerTotalGames = 0;
  int playerTotalGamesWon = 0;

  AUTHORED(PlayerDataFromCloudSave, Persistent, (sePlayerAnonymouslyLoginFinish, sePlayerDataFromServerLoaded))
};

}  // namespace varnokast
