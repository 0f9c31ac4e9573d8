#pragma once

#include "game/modes/set_ups/setup_all_players_in_world_for_play_mode.h"

namespace varnokast {

class NetworkObject;

/// A town centre for each player, and nothing else. Custom battles use it too.
class SetupAllPlayersInWorldForPlayModeBattle1vs1 : public SetupAllPlayersInWorldForPlayMode {
 private:
  void SetupPlayModeBattleInServerSide() override { SpawnTownCenters(*soBuildingTypeTownCenter); }

  Ref<SOBuildingType> soBuildingTypeTownCenter;

  AUTHORED(SetupAllPlayersInWorldForPlayModeBattle1vs1, SetupAllPlayersInWorldForPlayMode, (soBuildingTypeTownCenter))
};

/// A town centre for each player, and one of two layouts of capturable zones, which wait unspawned in the scene.
class SetupAllPlayersInWorldForPlayModeBattle2vs2 : public SetupAllPlayersInWorldForPlayMode {
 private:
  void SetupPlayModeBattleInServerSide() override;

  Ref<SOBuildingType> soBuildingTypeTownCenter;
  std::vector<Ref<NetworkObject>> arrayCapturableZonesResourcesHorizontal;
  std::vector<Ref<NetworkObject>> arrayCapturableZonesResourcesVertical;

  AUTHORED(SetupAllPlayersInWorldForPlayModeBattle2vs2, SetupAllPlayersInWorldForPlayMode,
           (soBuildingTypeTownCenter, arrayCapturableZonesResourcesHorizontal, arrayCapturableZonesResourcesVertical))
};

class SetupAllPlayersInWorldForPlayModeBattlePvpAll : public SetupAllPlayersInWorldForPlayModeBattle2vs2 {
  AUTHORED(SetupAllPlayersInWorldForPlayModeBattlePvpAll, SetupAllPlayersInWorldForPlayModeBattle2vs2, ())
};

}  // namespace varnokast
