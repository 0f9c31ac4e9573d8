#include <gtest/gtest.h>

#include "game/account/records/cloud_replies.h"
#include "game/battle_setup/server/dedicated_server.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/net/network_client.h"
#include "platform/scene/world.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/processes.h"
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
  Runtime& Server() const { return *server; }

 private:
  Runtime* server;
};

using Phones = std::array<Runtime*, 2>;

// Both phones ask for a battle of one against one from home. Once it has run a little, `loser` surrenders; each phone
// then leaves through its result panel and claims its reward, the loser first, and `atHome` runs on it.
void PlayBattle(Rig& rig, const Phones& phones, int loser, const std::function<void()>& atHome) {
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
    atHome();
  }
}

TEST(Journey, FromHomeThroughTwoBattlesWithTheirRewards) {
  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  services.onLaunch = [&](const BattleLaunch& launch) { return std::make_unique<ServerInRig>(rig, launch); };
  const Phones phones = {&LaunchGame(rig, "ana"), &LaunchGame(rig, "bruno")};
  for (Runtime* phone : phones) rig.Shared<SimulatedNetwork>().Attach(*phone);

  for (const int loser : {0, 1}) {
    PlayBattle(rig, phones, loser, [&] {
      const int64_t stored = services->balances.Of(PlayerDataFromLobby::Instance->PlayerIdLogin(), kSoftCurrencyId);
      EXPECT_GT(stored, 0);
      EXPECT_EQ(EconomyManager::Instance->SoftCurrencyQuantity(), stored);
    });
    EXPECT_EQ(services->battleServers.Count(), 0u);
  }

  const auto statistics =
      services->records.Load(PlayerDataFromLobby::Instance->PlayerIdLogin()).wrapperPlayerBattleStatistics;
  EXPECT_EQ(statistics.quantityBattlesPlayed, 2);
  EXPECT_EQ(statistics.quantityBattlesWin, 1);
}

// Twenty short battles, one after the other, between the same two phones: each phone comes home with its link to the
// battle closed and holding as many objects as after the first, and the process does not grow.
TEST(Journey, TwentyBattlesInARowLeaveNothingBehind) {
  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  std::vector<Runtime*> servers;
  services.onLaunch = [&](const BattleLaunch& launch) {
    auto process = std::make_unique<ServerInRig>(rig, launch);
    servers.push_back(&process->Server());
    return process;
  };
  const Phones phones = {&LaunchGame(rig, "ana"), &LaunchGame(rig, "bruno")};
  for (Runtime* phone : phones) rig.Shared<SimulatedNetwork>().Attach(*phone);

  std::array<size_t, 2> firstCounts{};
  std::map<int, int64_t> resident;
  for (int battle = 1; battle <= 20; ++battle) {
    PlayBattle(rig, phones, battle % 2, [] {});
    ASSERT_EQ(services->battleServers.Count(), 0u) << "battle " << battle;
    // The rig keeps a runtime that has quit until it is stopped; a real server's process is gone by now.
    for (Runtime* server : servers) rig.Stop(*server);
    servers.clear();

    for (size_t index = 0; index < phones.size(); ++index) {
      On(*phones[index]);
      // Its link to the battle is closed, not left to the next one.
      EXPECT_FALSE(NetworkClient::Current().IsStarted()) << "phone " << index << " after battle " << battle;
      const size_t count = phones[index]->Get<World>().Count();
      if (battle == 1) firstCounts[index] = count;
      EXPECT_EQ(count, firstCounts[index]) << "phone " << index << " after battle " << battle;
    }
    resident[battle] = ResidentKib();
  }

  for (const auto& [battle, kib] : resident) RecordProperty("rss_kib_after_" + std::to_string(battle), kib);
#if !__has_feature(address_sanitizer)  // whose quarantine holds freed memory back on purpose
  // The allocator keeps some slack; a battle's scene left behind each time would be far more than this.
  EXPECT_LE(resident[20], resident[2] + 2 * 1024) << "KiB after battle 2: " << resident[2];
#endif
}

}  // namespace
}  // namespace varnokast
