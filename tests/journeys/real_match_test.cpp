// Nothing here is simulated: two games in windows of their own, the services that the first of them starts, and the
// battle server that those launch, over HTTP and UDP.

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "game/account/records/battle_results.h"
#include "platform/base/files.h"
#include "platform/online/hosting/services_folder.h"
#include "services/storage/database.h"
#include "support/game_process.h"
#include "support/rig.h"
#include "support/virtual_display.h"

namespace varnokast {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Two game processes share one home folder under separate profiles, and the test follows them
// mostly through the lines they log. Both search, their logs must agree on the battle, and then
// bruno's process is ended so that ana is left as the winner. A new process on bruno's profile
// must receive the loss. The inner block destroys the games before the services are expected to
// end and the stored result is compared with ana's id.
TEST(RealMatch, TwoGamesMeetOnOneMapAndTheOneThatStaysWins) {
  const Controls controls = FindControls();
  const TemporaryFolder home;
  ServicesFolder services(home.Path() + "/varnokast/services");
  // Read again at each call, so the polls below see new lines; an unreadable log counts as empty.
  const auto servicesLog = [&] { return ReadFile(services.File("services.log")).value_or(""); };
  std::string winner;
  {
    WriteFileAtomically(home.Path() + "/varnokast/profiles/bruno/preferences.json",
                        R"({"SoEmpireIdSelectedToBattle": 1})");
    GameProcess ana(home.Path(), "ana");
    GameProcess bruno(home.Path(), "bruno");
    // Both must be searching before either is waited for, since each is the other's opponent.
    for (const GameProcess* game : {&ana, &bruno}) ASSERT_TRUE(StartSearching(*game, controls)) << game->Output();
    for (const GameProcess* game : {&ana, &bruno}) {
      ASSERT_TRUE(Eventually([&] { return !game->Logged("The battle starts on ").empty(); }))
          << game->Output() << servicesLog();
    }

    EXPECT_THAT(ana.Logged("On a stand: "), SizeIs(2));
    EXPECT_THAT(ana.Logged("Catalogue ids of empire 1"), testing::ElementsAre(testing::ContainsRegex("units [1-9]")));
    // Whole lists are compared, so the number and order of the lines must match too.
    for (const char* fact : {"On a stand: ", "Catalogue ids of ", "The battle starts on "}) {
      EXPECT_EQ(ana.Logged(fact), bruno.Logged(fact));
    }

    bruno.Process().Signal(SIGTERM);
    EXPECT_EQ(bruno.Process().Wait(), 0) << bruno.Output();
    // The new sign-in below expects the loss already counted, so it waits for the battle's end.
    ASSERT_TRUE(Eventually([&] { return servicesLog().find(" is over") != std::string::npos; })) << servicesLog();
    for (const GameProcess* game : {&ana, &bruno}) EXPECT_THAT(game->Logged(" error "), IsEmpty());
    winner = ana.Logged("PlayerID: ").at(0);

    // He signs in again as himself, and hears from the services of the battle that he lost.
    const std::string loser = bruno.Logged("PlayerID: ").at(0);
    const GameProcess again(home.Path(), "bruno");
    ASSERT_TRUE(Eventually([&] { return !again.Logged("refPlayerDataFromServer : ").empty(); })) << again.Output();
    EXPECT_EQ(again.Logged("PlayerID: ").at(0), loser);
    // Matched as plain text: the two keys must stay adjacent and in this order.
    EXPECT_THAT(again.Logged("refPlayerDataFromServer : ").at(0),
                testing::HasSubstr(R"("playerQuantityBattlesPlayed":1,"playerQuantityBattlesLose":1)"));
    EXPECT_THAT(servicesLog(), testing::Not(testing::HasSubstr(" error ")));
  }
  EXPECT_TRUE(Eventually([&] { return services.serving.TryExclusive(); })) << "the services outlived the games";

  const auto stored = Database(services.File("services.sqlite")).Text("SELECT reply FROM battle_results", {});
  EXPECT_EQ(FromJson<BattleResultsResponse>(stored.value()).value().winningPlayerData.at(0).playerId, winner);
}

}  // namespace
}  // namespace varnokast
