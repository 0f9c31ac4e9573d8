#include <gtest/gtest.h>

#include "game/account/records/cloud_replies.h"
#include "game/battle_setup/server/dedicated_server.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/simulated_network.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

class ServerInRig : public BattleProcess {
 public:
  ServerInRig(Rig& rig, const BattleLaunch& launch) {
    const Runtime::Scope keepCurrent(Runtime::Current());
    server = &rig.Start("server");
    rig.Shared<TestServices>().Attach(*server);
    rig.Shared<SimulatedNetwork>().Attach(*server);
    server->Install<DedicatedServer>(launch).Start();
  }

  bool HasEnded() override { return server->ExitCode().has_value(); }

 private:
  Runtime* server;
};

TEST(Journey, FromHomeThroughTwoBattlesWithTheirRewards) {
  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  services.onLaunch = [&](const BattleLaunch& launch) { return std::make_unique<ServerInRig>(rig, launch); };
  const std::array phones = {&LaunchGame(rig, "ana"), &LaunchGame(rig, "bruno")};
  for (Runtime* phone : phones) rig.Shared<SimulatedNetwork>().Attach(*phone);

  for (const int loser : {0, 1}) {
    for (Runtime* phone : phones) {
      On(*phone);
      Hand(rig).Press("Play");
      Hand(rig).Press("Battle1vs1");
    }
    rig.RunUntil(WaitingStartGame::BattleHasStarted);
    rig.Run(2);

    On(*phones[loser]);
    Hand(rig).Press("Surrender");
    Hand(rig).Press("PanelConfirmation/Accept");
    for (const int player : {loser, 1 - loser}) {
      On(*phones[player]);
      Hand(rig).Press(player == loser ? "PanelBattleLoserOnline/Leave" : "PanelBattleWinnerOnline/Leave");
      Hand(rig).Press("Claim");
      rig.Run(6);
      const int64_t stored = services->balances.Of(PlayerDataFromLobby::Instance->PlayerIdLogin(), kSoftCurrencyId);
      EXPECT_GT(stored, 0);
      EXPECT_EQ(EconomyManager::Instance->SoftCurrencyQuantity(), stored);
    }
    EXPECT_EQ(services->battleServers.Count(), 0u);
  }

  const auto statistics =
      services->records.Load(PlayerDataFromLobby::Instance->PlayerIdLogin()).wrapperPlayerBattleStatistics;
  EXPECT_EQ(statistics.quantityBattlesPlayed, 2);
  EXPECT_EQ(statistics.quantityBattlesWin, 1);
}

}  // namespace
}  // namespace varnokast
