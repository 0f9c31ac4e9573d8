#pragma once

#include "game/battle_setup/play_modes/battle_mode.h"
#include "game/battle_setup/play_modes/server_json_configuration.h"
#include "platform/net/synced.h"

namespace varnokast {

/// Fixes which kind of battle is played, and has every peer load its scenes.
class BattlePlayModeConfiguration : public NetworkBehaviour {
 public:
  static inline Published<BattlePlayModeConfiguration> Instance;

  /// Known to the server only.
  ServerJSONConfiguration refServerJsonConfiguration;

  /// Known before the battle's scenes load. A client holds its own selection: a spectator's is `BattleModeSpectator`.
  BattleMode GetBattleMode() const { return battleMode; }
  /// Whether the mode is among those of a union.
  bool IsOneOf(BattleMode modes) const { return (ToUnderlying(battleMode) & ToUnderlying(modes)) != 0; }
  bool BattleModeIsPvpRanked() const;

  // A client asks to join once both hold.
  bool BattlePlayModeReady() const { return battlePlayModeReady.Get(); }
  bool ServerConnectionReady() const { return serverConnectionReady.Get(); }
  void SetServerConnectionReady() { serverConnectionReady.Set(true); }

 private:
  void OnCreate() override;
  void OnServerStart() override;
  void SetupPlayMode(const std::string& name);

  BattleMode battleMode = BattleMode::None;
  Synced<bool> battlePlayModeReady{this, {.channel = Channel::Unreliable}};
  Synced<bool> serverConnectionReady{this, {.channel = Channel::Unreliable}};

  AUTHORED(BattlePlayModeConfiguration, NetworkBehaviour, ())
};

}  // namespace varnokast
