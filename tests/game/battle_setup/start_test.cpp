/*
 * Starts one battle for each mode and checks that the server and every phone agree on how it was
 * set up. The battle's Server() and Phone() calls choose the peer, and the Instance singletons
 * read afterwards belong to that peer, so each group of checks must follow its own switch. The map
 * id read on the server is the reference for the phones, while logins, teams and empires are
 * compared seat by seat.
 */
#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/players/battle_team_builder.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/server/dedicated_server.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/resources/gridmap_resources.h"
#include "game/world/team_color.h"
#include "game/world/weather/nature_cycles.h"
#include "support/battle.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

struct StartCase {
  BattleOptions options;
  // The team expected for each seat, in seat order. Its size is also the number of players
  // expected.
  std::vector<uint8_t> teams;
};

class BattleStart : public testing::TestWithParam<StartCase> {};

TEST_P(BattleStart, SeatsEveryPlayerAlikeOnEveryPeer) {
  const auto& [options, teams] = GetParam();
  TestBattle battle(options);
  battle.Server();
  // Kept from the server, because once a phone is chosen Instance no longer means the server's
  // object.
  const uint16_t mapId = WaitingStartGame::Instance->IdSoNatureMapSelected;
  // A dedicated server runs the rules and shows nothing; a phone that hosts the battle also shows it.
  const bool shows = !DedicatedServer::Current();
  EXPECT_EQ(static_cast<bool>(FogWarSetup::Instance), shows);
  EXPECT_EQ(static_cast<bool>(CameraRenderBoundsXZ::Instance), shows);
  EXPECT_TRUE(NatureCycles::Instance && TeamColor::Instance);

  for (size_t phone = 0; phone < battle.Phones(); ++phone) {
    battle.Phone(phone);
    EXPECT_TRUE(WaitingStartGame::BattleHasStarted());
    EXPECT_TRUE(FogWarSetup::Instance && CameraRenderBoundsXZ::Instance);
    EXPECT_EQ(WaitingStartGame::Instance->IdSoNatureMapSelected, mapId);
    // Phones are seated in order, so the first phone holds id 0, the second id 1.
    EXPECT_EQ(DictionaryConnectionPlayers::Instance->LocalPlayerIdCount(), phone);
    // Must stop the test on failure, since the loop below looks up a player for each expected
    // seat.
    ASSERT_EQ(DictionaryConnectionPlayers::Instance->CountPlayers(), teams.size());
    for (uint8_t seat = 0; seat < teams.size(); ++seat) {
      EXPECT_EQ(battle.Player(seat).PlayerIdLogin, battle.Login(seat));
      EXPECT_EQ(battle.Player(seat).PlayerTeamId, teams[seat]);
      // Empires alternate by seat in every case: seats 0, 1, 2 have 0, 1, 0, which the explicit
      // lists also follow.
      EXPECT_EQ(DictionarySOEmpiresBattle::Instance->GetEmpireIdSelectedFromPlayerIdLogin(battle.Login(seat)),
                seat % 2);
    }
    // This case has a single player, so there is no second login whose colour could differ.
    if (options.mode == BattleMode::BattleModePainterMap) continue;
    EXPECT_TRUE(GridmapResources::Instance->ResourcesGenerated());
    const TeamColor& colors = *TeamColor::Instance;
    EXPECT_NE(colors.GetTeamColorOfPlayerIdLogin(battle.Login(0)), colors.GetTeamColorOfPlayerIdLogin(battle.Login(1)));
  }
}

// The custom case shows that teams are renumbered by first appearance: the chosen {3, 2, 3} become
// {0, 1, 0}, whereas numbering by size would give {1, 0, 1}.
INSTANTIATE_TEST_SUITE_P(
    Modes, BattleStart,
    testing::Values(StartCase{{.mode = BattleMode::Battle1vs1}, {0, 1}},
                    StartCase{{.mode = BattleMode::Battle2vs2}, {0, 0, 1, 1}},
                    StartCase{{.mode = BattleMode::BattlePvpAll}, {0, 1, 2, 3}},
                    StartCase{{.mode = BattleMode::BattleRoyal}, {0, 1, 2, 3}},
                    StartCase{{.mode = BattleMode::BattleCustom, .empires = {0, 1, 0}, .teams = {3, 2, 3}}, {0, 1, 0}},
                    StartCase{{.mode = BattleMode::BattleCampaign, .empires = {0, 1, 0, 1}, .teams = {0, 1, 0, 1}},
                              {0, 1, 0, 1}},
                    StartCase{{.mode = BattleMode::BattleModePainterMap}, {0}}),
    [](const auto& test) { return std::string(EnumName(test.param.options.mode)); });

}  // namespace
}  // namespace varnokast
