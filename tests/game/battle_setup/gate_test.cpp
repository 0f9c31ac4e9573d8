/*
 * Checks the gate between joining and the start of a battle: who gets a seat, when the count-down
 * runs, and when the server gives up or starts without a missing report. Most tests switch the
 * automatic start off, steer the joins themselves and let simulated time pass, often looking
 * before and after a limit. Phone and Server choose the side whose singletons are read. Further
 * tests follow player records and teams into the battle.
 */
#include "game/battle_setup/players/battle_team_builder.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/players/dictionary_player_cloud_data_server_side.h"
#include "game/battle_setup/server/dedicated_server.h"
#include "game/battle_setup/start_gate/start_panels.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/core/panels/message_panels.h"
#include "game/modes/outcome/battle_winner.h"
#include "game/modes/outcome/end_panels.h"
#include "game/progression/cosmetics/player_cosmetics_equipables_in_battle.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_text.h"
#include "support/battle.h"
#include "support/hand.h"
#include "support/pictures.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

/// Looks, at every frame just before it is drawn, whether the battle's HUD and the stands would be drawn together.
class HudOverStands : public Component {
 public:
  int framesWithHud = 0;
  int framesWithBoth = 0;

 private:
  void OnLateUpdate() override {
    const Ref<SceneObject> hud = FindByName("PlayerSide/BattleInterface/Hud");
    // An active object with a disabled canvas draws nothing, so both have to be on before a frame
    // counts.
    if (!hud || !hud->IsActive() || !hud->GetComponent<UiCanvas>()->IsEnabled()) return;
    ++framesWithHud;
    const Ref<SceneObject> stands = FindByName("Scenery");
    if (stands && stands->IsActive()) ++framesWithBoth;
  }
};

TEST(StartGate, ShowsNamesakesOnTheirOwnStandsAndCountsDown) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .graphics = true, .start = false});
  for (const size_t index : {0, 1}) {
    battle.Phone(index);
    // The nicknames differ only from the # on, which the stands leave out: Twin#0 and Twin#1 both
    // show as Twin.
    PlayerDataFromLobby::Instance->playerNickName = fmt::format("Twin#{}", index);
  }
  battle.Join(0);
  battle.Phone(0);
  battle.Run(2);
  Screenshot(battle, "waiting_for_players");
  battle.Join(1);
  battle.Phone(0);
  const HudOverStands& probe = Add<HudOverStands>();
  battle.Run(3);
  for (const char* stand : {"First/Name", "Second/Name"})
    EXPECT_EQ(FindByName(stand)->GetComponent<UiText>()->Text(), "Twin");
  EXPECT_FALSE(FindByName("Third/Platform")->IsActive());

  battle.RunUntil([] { return PanelCountDown::Instance->IsOpen(); }, 5);
  Screenshot(battle, "preparation");
  EXPECT_EQ(PanelCountDown::Instance->textCounter->Text(), "3");
  battle.Run(2);
  EXPECT_EQ(PanelCountDown::Instance->textCounter->Text(), "1");
  EXPECT_FALSE(WaitingStartGame::BattleHasStarted());
  battle.Run(2);
  EXPECT_TRUE(WaitingStartGame::BattleHasStarted());
  EXPECT_FALSE(FindByName("Scenery"));
  battle.Run(2);
  Screenshot(battle, "battle_start");
  // Without a frame that had the HUD, the zero in the next check would prove nothing.
  EXPECT_GT(probe.framesWithHud, 0);
  EXPECT_EQ(probe.framesWithBoth, 0) << "the HUD was drawn over the stands";
}

// In the first two rows the players who come make up one team only; in the third two players come,
// but phone 0, the host, stays away.
TEST(StartGate, CallsTheBattleOffWithoutTwoTeamsOrACustomBattlesHost) {
  const std::pair<BattleOptions, std::vector<size_t>> kCases[] = {
      {{.mode = BattleMode::Battle1vs1}, {0}},
      {{.mode = BattleMode::Battle2vs2}, {0, 1}},
      {{.mode = BattleMode::BattleCustom, .empires = {0, 0, 0}}, {1, 2}},
  };
  for (auto [options, present] : kCases) {
    SCOPED_TRACE(EnumName(options.mode));
    options.start = false;
    TestBattle battle(options);
    // Coarse frames keep the test short: the 23 s of the runs below take 230 steps, besides the
    // joins.
    battle.frameSeconds = 0.1f;
    // Shorter than a server waits for anyone at all, and long enough that the time to connect would be over by the
    // look below if its clock ran from the server's start.
    battle.Run(6);
    for (const size_t index : present) battle.Join(index);
    battle.Phone(present[0]);
    battle.Run(8);
    EXPECT_FALSE(PanelInformation::Instance->IsOpen()) << "the clock starts at the first join";
    battle.Run(3);
    // The message was missing 8 s after the joins and is there 3 s later, so the limit falls in
    // between.
    EXPECT_THAT(PanelInformation::Instance->textMessageInfo->Text(), testing::HasSubstr("no se pudo connectar"));

    battle.Run(6);
    EXPECT_TRUE(PanelDisconnectedFromServer::Instance->IsOpen());
    // The code is empty while the server runs, so 0 means that it has left, and without reporting
    // a failure.
    EXPECT_EQ(battle.Server().ExitCode(), 0);
  }
}

TEST(StartGate, AServerThatNobodyJoinsExits) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .start = false});
  battle.frameSeconds = 0.1f;
  // Soon, since it holds a place that others may wait for: it gives up after 8 s, and with nobody to tell leaves at
  // once.
  battle.RunUntil([&] { return battle.Server().ExitCode() == 0; }, 9);
}

TEST(StartGate, StartsWithThoseWhoCameAndSeatsNobodyLater) {
  TestBattle battle({.mode = BattleMode::Battle2vs2, .start = false});
  // Phones 0 and 1 make one team, 2 and 3 the other, so these three give teams of one and two. The
  // numbers passed to Player below are seats, not phones: phone 1 gets no seat, yet there is a
  // Player(1).
  for (const size_t index : {2, 0, 3}) battle.Join(index);
  battle.RunToStart();
  battle.Enter(1);
  battle.Run(1);

  battle.Server();
  EXPECT_EQ(DictionaryConnectionPlayers::Instance->CountPlayers(), 3);
  EXPECT_EQ(BattleTeamBuilder::Instance->GetQuantityPlayersInTeamId(battle.Player(0).PlayerTeamId), 2);
  EXPECT_EQ(BattleTeamBuilder::Instance->GetQuantityPlayersInTeamId(battle.Player(1).PlayerTeamId), 1);
}

TEST(StartGate, OneWhoLeavesBeforeTheStartLosesAndBlocksNobody) {
  TestBattle battle({.mode = BattleMode::BattlePvpAll, .start = false});
  battle.Join(0);
  battle.Quit(0);
  for (const size_t index : {1, 2, 3}) battle.Join(index);
  battle.RunToStart();

  battle.Server();
  // He counts as lost although the battle had not begun; three players remain, so nobody has won
  // yet.
  EXPECT_TRUE(BattleWinner::Instance->HasLost(battle.Login(0)));
  EXPECT_FALSE(BattleWinner::Instance->ThereIsWinner());
}

TEST(StartGate, CountsAReportOnceAndOnlyAPlayers) {
  TestBattle battle({.mode = BattleMode::BattleCustom, .start = false});
  const size_t spectator = battle.AddSpectator();
  battle.Enter(spectator);
  battle.Join(0);
  battle.Join(1);
  // Short enough that the phones are still counting down and have sent no report of their own.
  battle.Run(1);
  // Three reports arrive, but they stand for one player: phone 0 twice, and a spectator. Counting
  // reports instead of players would reach two and start the battle without phone 1.
  for (const size_t index : {size_t{0}, size_t{0}, spectator}) {
    battle.Phone(index);
    WaitingStartGame::Instance->RpcClientFinishLoadBattleModeScene();
  }
  battle.Run(1);
  battle.Server();
  EXPECT_FALSE(WaitingStartGame::BattleHasStarted());
}

TEST(StartGate, APhoneThatNeverReportsHoldsTheStartOnlyUntilItsTimeOut) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .start = false});
  battle.Join(0);
  battle.Join(1);
  battle.Run(1);
  battle.Phone(1);
  WaitingStartGame::Instance->StopAllSequences();  // its count-down, and the report at its end
  battle.Run(12);
  battle.Server();
  EXPECT_FALSE(WaitingStartGame::BattleHasStarted()) << "the other phone has reported, and this one may still";
  // The time-out lies between the two looks, 12 and 21 s after the phone's sequences were stopped.
  battle.Run(9);
  EXPECT_TRUE(WaitingStartGame::BattleHasStarted());
  EXPECT_FALSE(BattleWinner::Instance->HasLost(battle.Login(1)));
  battle.Phone(1);
  EXPECT_TRUE(WaitingStartGame::BattleHasStarted());
}

TEST(StartGate, APhoneThatHostsTheBattleWaitsForEveryPlayerWithoutEnd) {
  TestBattle battle({.start = false});  // the human, and a computer player
  battle.Phone(0);
  // A stage that gives its one computer player the fourth seat, whose turn never comes.
  PlayerIdCountOwnerAction& seat =
      PlayerDataFromLobby::Instance->soCampaingStageSelected->arrayWrapperBotCampaignStage.at(0).playerBotIdCount;
  // The seat is changed just for the join and put back after it, so the stage does not keep the
  // odd value.
  const PlayerIdCountOwnerAction usual = std::exchange(seat, PlayerIdCountOwnerAction::Player3);
  battle.Join(0);
  seat = usual;
  // Longer than a dedicated server waits in the tests above, for players or for reports; a hosting
  // phone must neither give up nor start.
  battle.Run(40);
  EXPECT_EQ(DictionaryConnectionPlayers::Instance->CountPlayers(), 1);
  EXPECT_FALSE(WaitingStartGame::BattleHasStarted());
  EXPECT_FALSE(battle.Server().ExitCode());
  EXPECT_FALSE(PanelInformation::Instance && PanelInformation::Instance->IsOpen());

  *WaitingStartGame::ActualPlayerBotIdCountConnected = 3;
  // The turn, moved to 3 by hand, has now reached the computer player's seat, so the battle can
  // start.
  battle.RunToStart();
}

TEST(StartGate, ALateSpectatorGetsTheMapAndThePlayersButNoSeat) {
  TestBattle battle({.mode = BattleMode::BattleCustom});
  battle.Run(2);
  const std::string map = GridmapResources::Instance->soNatureMapData->ContentId();
  const size_t spectator = battle.AddSpectator();
  battle.Enter(spectator);
  battle.Run(2);

  battle.Phone(spectator);
  EXPECT_TRUE(WaitingStartGame::BattleHasStarted());
  EXPECT_EQ(GridmapResources::Instance->soNatureMapData->ContentId(), map);
  // The spectator's phone knows the two players, but neither of them is his own.
  EXPECT_EQ(DictionaryConnectionPlayers::Instance->CountPlayers(), 2);
  EXPECT_EQ(DictionaryConnectionPlayers::Instance->LocalPlayerObjects(), nullptr);
  EXPECT_TRUE(Hand(battle).CanReach("SpectatorHud/Surrender"));
}

TEST(StartGate, FetchesThePlayersRecordsUntilTheServicesAnswer) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .start = false});
  TestServices& services = battle.Shared<TestServices>();
  WrapperPlayerCloudData record = services->records.Load(battle.Login(1));
  // A colour of its own, stored before the joins, so that finding it later proves the record was
  // fetched and not replaced by defaults.
  record.CosmeticsOf(1)->empireCustomColor = "12AB34";
  services->records.Store(battle.Login(1), record);
  battle.Join(0);
  battle.Join(1);
  // Cut off before the server has the records; the fetch must then be repeated until it succeeds.
  services.reachable = false;
  battle.Run(2);

  battle.Server();
  const DictionaryPlayerCloudDataServerSide& records = *DictionaryPlayerCloudDataServerSide::Instance;
  EXPECT_FALSE(records.PlayerCloudDataServerLoaded());
  services.reachable = true;
  battle.Run(1);
  EXPECT_EQ(records.GetEmpireCustomColor(battle.Login(1)), "12AB34");
}

TEST(StartGate, ARecordWithoutTheEmpireGivesItsPlayerTheDefaults) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .start = false});
  battle.Join(0);
  // Requests for other paths get an empty optional and go on to the usual services. The two
  // records returned hold nothing about an empire.
  battle.Shared<TestServices>().intercept = [&](const ServiceRequest& request) -> std::optional<HttpResponse> {
    if (!request.path.ends_with("PlayerCloudData")) return {};
    const std::vector<WrapperPlayerLoginIdPlayerCloudData> bare{{battle.Login(0), 0}, {battle.Login(1), 1}};
    return HttpResponse{.status = 200, .body = ToJson(bare)};
  };
  battle.Join(1);
  battle.Run(1);

  battle.Phone(0);
  const PlayerCosmeticsEquipablesInBattle& cosmetics = *battle.Player(1).RefPlayerCosmeticsEquipablesInBattle;
  EXPECT_TRUE(cosmetics.CosmeticsLoaded());
  EXPECT_EQ(cosmetics.EmpireSelected().empireIdSelectedToBattle, 1);
}

TEST(StartGate, AMateOfAnEarlierBattleIsNoAllyInAStage) {
  TestBattle battle({.start = false});
  // The lobby still lists the other login as a team mate; the stage has to ignore that and put the
  // two on different teams.
  PlayerDataFromLobby::Instance->AddPlayerIdLoginToTeam({&battle.Login(1), 1});
  battle.Join(0);
  battle.RunToStart();
  EXPECT_NE(battle.Player(0).PlayerTeamId, battle.Player(1).PlayerTeamId);
}

TEST(DedicatedServer, RefusesAPlayModeThatItCannotServe) {
  // The first name differs from the mode Battle1vs1 only in the case of a letter, so names are
  // matched exactly.
  for (const char* name : {"battle1vs1", "BattleCampaign", ""}) {
    const BattleLaunch launch{.configuration = ToNode(ServerJSONConfiguration{.PlayMode = name})};
    // The braces matter: with round brackets this statement would declare a variable named launch
    // instead of constructing a server from it.
    EXPECT_THROW(DedicatedServer{launch}, DataError) << name;
  }
}

}  // namespace
}  // namespace varnokast
