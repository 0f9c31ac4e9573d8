#pragma once

#include "game/core/scriptable_event.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The third step of the start-up chain: wipes the preferences when this build asks for it, and lets only the version
/// that the services require go on.
class CheckGameVersion : public Component {
 public:
  static inline Published<CheckGameVersion> Instance;

  int gameVersionInstaled = 0;
  /// A build with a new value wipes once. A fresh install counts as -1.
  int gameVersionToEraseData = -1;

  /// What the services required at the last gate.
  int ActualGameVersion() const { return actualGameVersion; }

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnGameConfigurationLoadedFromCloud();
  /// Whether it wiped.
  bool EraseActualData();
  void OnResetGame();
  void OnUpdateGameVersion();

  Ref<ScriptableEventEmpty> seGameConfigurationLoadedFromCloud;
  Ref<ScriptableEventEmpty> seGameVersionAlreadyUpdated;
  LocalizedText localizedStringUpdateGameVersion;
  LocalizedText localizedStringUpdate;
  LocalizedText localizedStringRestartGame{"account.restart_game"};
  LocalizedText localizedStringRestart{"account.restart"};
  int actualGameVersion = 0;

  AUTHORED(CheckGameVersion, Component,
           (gameVersionInstaled, gameVersionToEraseData, seGameConfigurationLoadedFromCloud,
            seGameVersionAlreadyUpdated, localizedStringUpdateGameVersion, localizedStringUpdate,
            localizedStringRestartGame, localizedStringRestart))
};

}  // namespace varnokast
