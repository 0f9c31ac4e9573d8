/*
 * Decides whether start-up may go on once the remote configuration has arrived. A due wipe of the
 * preferences comes first and ends in a restart; otherwise the installed version must equal the
 * required one, or the player is sent to the store page.
 */
#include "game/account/start_up/check_game_version.h"

#include "game/core/panels/message_panels.h"
#include "platform/online/client/remote_configuration.h"
#include "platform/render/browser.h"
#include "platform/scene/preferences.h"

namespace varnokast {

void CheckGameVersion::OnEnable() {
  seGameConfigurationLoadedFromCloud->Subscribe({this, &CheckGameVersion::OnGameConfigurationLoadedFromCloud});
}

void CheckGameVersion::OnDisable() {
  seGameConfigurationLoadedFromCloud->Unsubscribe({this, &CheckGameVersion::OnGameConfigurationLoadedFromCloud});
}

void CheckGameVersion::OnGameConfigurationLoadedFromCloud() {
  // After a wipe the version is not compared in this run, and the go-ahead event is not raised.
  if (EraseActualData()) {
    PanelInformation::Instance->ShowInformation(localizedStringRestartGame.Get(), localizedStringRestart.Get(),
                                                {this, &CheckGameVersion::OnResetGame});
    return;
  }
  // Read before the comparison, with 0 as the fallback when the key is absent.
  actualGameVersion = RemoteConfiguration::Current().Get("ActualGameVersion", 0);
  if (actualGameVersion == gameVersionInstaled) {
    seGameVersionAlreadyUpdated->ExecuteEvent();
  } else {
    PanelInformation::Instance->ShowInformation(localizedStringUpdateGameVersion.Get(), localizedStringUpdate.Get(),
                                                {this, &CheckGameVersion::OnUpdateGameVersion});
  }
  Log("ActualGameVersion : {}", actualGameVersion);
}

bool CheckGameVersion::EraseActualData() {
  constexpr char kMarkerKey[] = "GameVersionWhereDataErased";
  // With 5 asked for and no marker, -1 differs from 5 and the wipe runs; the next start finds 5
  // and skips it.
  if (Prefs().GetInt(kMarkerKey, -1) == gameVersionToEraseData) return false;
  Prefs().DeleteAll();
  // Must follow DeleteAll, which would remove the marker and cause a wipe at every start.
  Prefs().SetInt(kMarkerKey, gameVersionToEraseData);
  return true;
}

void CheckGameVersion::OnResetGame() { Runtime::Current().Quit(); }

void CheckGameVersion::OnUpdateGameVersion() { OpenInBrowser(Setting("storePageUrl")); }

}  // namespace varnokast
