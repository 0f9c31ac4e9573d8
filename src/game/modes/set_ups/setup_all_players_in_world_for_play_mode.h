#pragma once

#include "game/battle_setup/play_modes/battle_mode.h"
#include "platform/net/network_behaviour.h"

namespace varnokast {

class SOBuildingType;
class SONatureMapData;
struct PlayerObjects;

/// Populates the world when the battle starts, if the battle's mode is its own. Its children mark the town centres of
/// the seats.
class SetupAllPlayersInWorldForPlayMode : public NetworkBehaviour {
 public:
  /// Each of these must be in the battle's mode, so with `None` it acts in every mode.
  BattleMode battleModeToSetup = BattleMode::None;

 protected:
  /// Half a second into the battle.
  virtual void SetupPlayModeBattleInServerSide() = 0;
  /// At its start.
  virtual void SetupPlayModeBattleInClientSide() {}

  /// Without those who left before the start.
  static std::vector<const PlayerObjects*> PlayersInBattle();
  /// A finished one for each player, on his seat's marker.
  void SpawnTownCenters(const SOBuildingType& type);

 private:
  void OnServerStart() override { StartSequence(CheckIfCanSetupPlayModeBattleInServerSide()); }
  void OnClientStart() override { StartSequence(CheckIfSetupPlayModeBattleInClientSide()); }
  Sequence CheckIfCanSetupPlayModeBattleInServerSide();
  Sequence CheckIfSetupPlayModeBattleInClientSide();
  bool IsForThisBattle() const;
  void SetupTownCenterPositions(const SONatureMapData& map);

  AUTHORED(SetupAllPlayersInWorldForPlayMode, NetworkBehaviour, (battleModeToSetup))
};

}  // namespace varnokast
