/*
 * Plays whole simulated battles, a server with its phones, ends them by surrender, ruin or
 * silence, and checks what each phone is told and paid. Phone(index) and Server() choose the
 * runtime that Instance and Current() then speak for, and that choice outlasts the helper that
 * made it, so the tests switch again before they read a singleton. Most tests surrender some
 * seats, run until the server has exited, then compare the end panels, one letter per seat in seat
 * order, with the rewards and the calls made to the services. The tests of outages put their own
 * answers between the server and those services.
 */
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_ui/panel/unit_groups.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/battle_ui/villagers/container_villagers_work_count.h"
#include "game/buildings/menu/button_create_building_ui.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/core/panels/message_panels.h"
#include "game/modes/outcome/battle_data_cloud_players_winners_losers.h"
#include "game/modes/outcome/button_surrender.h"
#include "game/modes/outcome/end_panels.h"
#include "game/shell/records/player_data_from_battle_pvp.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/world/nature/nature_resource_type.h"
#include "platform/localization/localization.h"
#include "platform/net/network_client.h"
#include "platform/net/network_server.h"
#include "platform/online/client/service_error.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "support/armies.h"
#include "support/battle.h"
#include "support/expect_log.h"
#include "support/hand.h"
#include "support/pictures.h"
#include "support/simulated_network.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

using testing::Each;
using testing::ElementsAre;

// Goes through the HUD as a player would, button and then confirmation, so it works only where the
// confirmation panel opens. It leaves that phone current: callers that want the winner's
// singletons must switch back first.
void Surrender(TestBattle& battle, size_t index) {
  battle.Phone(index);
  Hand hand(battle);
  hand.Press("PlayerSide/Surrender");
  // What cannot be undone is answered in red.
  EXPECT_EQ(FindByName("PanelConfirmation")->Find("Accept")->GetComponent<UiImage>()->sprite.name, "button_red");
  hand.Press("PanelConfirmation/Accept");
}

// Leaves the phone current, so a caller may read more of its PlayerDataFromBattlePvp straight
// afterwards. The expectation on comeFromPvpBattle holds even where the rewards are still zero.
BattleRewards RewardsOf(TestBattle& battle, size_t index) {
  battle.Phone(index);
  EXPECT_TRUE(PlayerDataFromBattlePvp::Instance->comeFromPvpBattle);
  return PlayerDataFromBattlePvp::Instance->rewards;
}

// Waits for exit code 0 in particular, so a server that ends with another code runs out the time.
// The further second lets the phones act on the end before they are looked at. The server is
// current afterwards, not a phone.
void RunUntilServerIsGone(TestBattle& battle, float seconds = 10) {
  battle.RunUntil([&] { return battle.Server().ExitCode() == 0; }, seconds);
  battle.Run(1);
}

// Reads the registry of the current runtime, so the same login may give other ids on a phone than
// on the server. Gives an empty list while no unit of that player is known there.
std::vector<uint16_t> UnitIdsOf(const std::string& login) {
  std::vector<uint16_t> ids;
  for (const Ref<Unit>& unit : DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(login)) {
    ids.push_back(unit->UnitBattleId());
  }
  return ids;
}

// Counts attempts, not successes: a call that was answered with a failure and tried again counts
// each time.
int ResultsSent(TestBattle& battle) { return battle.Shared<TestServices>().CallsTo("ProcessBattleResults"); }

TEST(BattleOutcome, ASurrenderEndsADuelAndBothGetTheirResult) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .graphics = true});
  battle.Phone(0);
  // The selection below needs units that this phone already knows; without the wait it could be
  // empty and the check that it is let go would prove nothing.
  battle.RunUntil([&] { return !UnitIdsOf(battle.Login(0)).empty(); });
  UnitsSelection::Instance->AddListSelectableUnitsAnyBehaviourType(UnitIdsOf(battle.Login(0)));
  ASSERT_TRUE(UnitsSelection::Instance->ThereIsAnyUnitSelected());
  // Those who leave once it is decided lose nothing, and the log does not say that they do.
  const AllowLog dropped("PlayerDisconnected by lose network connection");
  Surrender(battle, 1);
  // Surrender has left the loser's phone current, while the outcome and the selection are to be
  // read on the winner's.
  battle.Phone(0);
  battle.RunUntil([] { return BattleDataCloudPlayersWinnersLosers::Instance->PlayerAlreadyFinishBattle(); });
  EXPECT_FALSE(UnitsSelection::Instance->ThereIsAnyUnitSelected()) << "the winner's selection is let go";
  RunUntilServerIsGone(battle);

  EXPECT_THAT(EndPanels(battle), ElementsAre("W", "L"));
  EXPECT_THAT(dropped.lines, testing::IsEmpty());
  EXPECT_GT(RewardsOf(battle, 0).eloGainedInBattle, 0);
  EXPECT_LT(RewardsOf(battle, 1).eloGainedInBattle, 0);
  // One call reports the whole battle, not one for each player.
  EXPECT_EQ(ResultsSent(battle), 1);
  EXPECT_EQ(
      battle.Shared<TestServices>()->records.Load(battle.Login(0)).wrapperPlayerBattleStatistics.quantityBattlesWin, 1);
  // The last rewards read were the loser's, so without this the pictures would show his panel.
  battle.Phone(0);
  for (const int locale : {0, 1}) {
    Localization::Current().SetLocale(locale);
    battle.Run(0.1f);
    EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
    Screenshot(battle, locale == 0 ? "victory" : "victory_en");
  }
}

// Seats 0 and 1 play against 2 and 3. After 0 and 2 surrender, each team still has a player, so
// nothing is decided and only those two see a defeat. When 3 follows, seat 1 is the last one
// standing and wins, yet 0 keeps his defeat although his team has won.
TEST(BattleOutcome, ABeatenPlayerWaitsForHisTeamAndLosesEvenIfItWins) {
  TestBattle battle({.mode = BattleMode::Battle2vs2});
  Surrender(battle, 0);
  Surrender(battle, 2);
  battle.Run(3);
  EXPECT_THAT(EndPanels(battle), ElementsAre("L", "", "L", ""));
  // The beaten player can send no more orders while his teammate, in the same undecided battle,
  // still can.
  EXPECT_FALSE(battle.Player(0).CanSendDataToServer());
  EXPECT_TRUE(battle.Player(1).CanSendDataToServer());

  Surrender(battle, 3);
  RunUntilServerIsGone(battle);
  EXPECT_THAT(EndPanels(battle), ElementsAre("L", "W", "L", "L"));
  EXPECT_EQ(ResultsSent(battle), 1);
}

TEST(BattleOutcome, AnEarlyLoserMayWatchOnAndGetsHisResultAtTheEnd) {
  TestBattle battle({.mode = BattleMode::BattlePvpAll, .graphics = true});
  Surrender(battle, 0);
  battle.RunUntil([] { return PanelBattleLoserOnline::Instance->IsOpen(); });
  battle.Run(0.5f);
  EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
  Screenshot(battle, "early_defeat");
  Hand(battle).Press("PanelBattleLoserOnline/Spectate");
  battle.Run(1);
  EXPECT_TRUE(NetworkClient::Current().IsStarted());
  // The result is not settled while others play on, so the rewards are still zero here; the same
  // reading is negative once the battle is over.
  EXPECT_EQ(RewardsOf(battle, 0).eloGainedInBattle, 0);
  EXPECT_THAT(EndPanels(battle), ElementsAre("", "", "", ""));

  // Seat 0 is already out, so these two leave seat 2 alone as the winner. The spectator in seat 0
  // then gets a second defeat panel, this time with his loss of rating.
  Surrender(battle, 1);
  Surrender(battle, 3);
  RunUntilServerIsGone(battle);
  EXPECT_THAT(EndPanels(battle), ElementsAre("L", "L", "W", "L"));
  EXPECT_LT(RewardsOf(battle, 0).eloGainedInBattle, 0);
}

// However he is beaten while others play on, two seconds later his defeat panel lets him watch or go home.
struct EarlyDefeat {
  BattleMode mode;
  bool bySurrender;  ///< else by the loss of his town centre
};

class BeatenWhileOthersPlay : public testing::TestWithParam<EarlyDefeat> {};

TEST_P(BeatenWhileOthersPlay, HeIsOfferedToWatchOrGoHome) {
  TestBattle battle({.mode = GetParam().mode});
  battle.frameSeconds = 0.1f;
  battle.Run(2);
  if (GetParam().bySurrender) {
    Surrender(battle, 0);
  } else {
    // Health is taken from the server's building, not from a phone's copy, so the defeat reaches
    // the phones as it does in play. The player's first building stands for his town centre, and
    // INT16_MAX is the most a 16 bit amount can remove.
    battle.Server();
    DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(battle.Login(0))
        .at(0)
        ->RemoveHealthPoints(INT16_MAX);
  }
  // The two checks stand on either side of the two seconds: at 1.5 no phone shows a panel, and at
  // 2.5 the beaten one does.
  battle.Run(1.5f);
  EXPECT_THAT(EndPanels(battle), Each(""));
  battle.Run(1);
  // Sized by the number of phones, so one comparison serves modes of different sizes and also
  // proves that nobody else was shown a panel.
  std::vector<std::string> panels(battle.Phones(), "");
  panels[0] = "L";
  EXPECT_EQ(EndPanels(battle), panels);

  battle.Phone(0);
  Hand(battle).Press("PanelBattleLoserOnline/Spectate");
  battle.Run(1);
  EXPECT_FALSE(PanelBattleLoserOnline::Instance->IsOpen());
  EXPECT_TRUE(NetworkClient::Current().IsStarted()) << "he watches on";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BeatenWhileOthersPlay,
    testing::Values(EarlyDefeat{BattleMode::Battle2vs2, true}, EarlyDefeat{BattleMode::Battle2vs2, false},
                    EarlyDefeat{BattleMode::BattlePvpAll, false}, EarlyDefeat{BattleMode::BattleRoyal, true}),
    [](const auto& test) {
      // Battle2vs2 is listed twice, and GoogleTest needs distinct names, so the way of defeat is
      // part of the name.
      return fmt::format("{}By{}", EnumName(test.param.mode), test.param.bySurrender ? "Surrender" : "TownCentre");
    });

TEST(BattleOutcome, NothingThatOrdersIsInReachOnceTheBattleHasClosed) {
  TestBattle battle({.mode = BattleMode::Battle1vs1});
  battle.Phone(0);
  Hand hand(battle);
  hand.Press("BuildToggle");
  battle.Run(1);
  // Proves that the menu was open before the battle ended; otherwise finding it closed later would
  // mean nothing.
  ASSERT_GT(Shown<ButtonCreateBuildingUI>().size(), 0u);
  Surrender(battle, 1);
  RunUntilServerIsGone(battle);
  battle.Phone(0);
  hand.Press("PanelBattleWinnerOnline/Spectate");
  battle.Run(1);
  // The menu has closed and the hammer is dim; the settings and the way out are still there.
  EXPECT_THAT(Shown<ButtonCreateBuildingUI>(), testing::IsEmpty());
  for (const char* dim : {"BuildToggle", "AllVillagers", "Army"}) EXPECT_FALSE(hand.CanReach(dim)) << dim;
  // His town centre went with the battle, and took along the button that led to it.
  EXPECT_FALSE(FindByName("BackToTownCenter")->GetComponent<UiGroup>()->interactable);
  for (const char* live : {"Settings", "ButtonSurrender"}) EXPECT_TRUE(hand.CanReach(live)) << live;
  // Watching after the end differs from watching after an early defeat: here the client has
  // stopped, there it is still started.
  EXPECT_FALSE(NetworkClient::Current().IsStarted());
}

/// What the HUD's counters of units show on the current phone.
std::vector<std::string> UnitCounts() {
  std::vector<std::string> shown;
  for (const char* counter : {"AllVillagers", "IdleVillagers", "WoodGatherers", "Army", "GroupButton"}) {
    const Ref<SceneObject> control = FindByName(counter);
    // A control that is absent and one that is inactive both read as hidden, so a counter that
    // vanishes changes the list just as a changed number does.
    const bool seen = control && control->IsActive();
    shown.push_back(fmt::format("{} {}", counter, seen ? control->GetComponentInChildren<UiText>()->Text() : "hidden"));
  }
  return shown;
}

// Gives an empty reference when the player has no such unit. The callers here use the result at
// once, so the seats must be furnished first.
Ref<Unit> FirstOfKind(const std::string& login, UnitBehaviourType kind) {
  for (const uint16_t id : UnitIdsOf(login)) {
    if (KindOf(*FindUnit(id)) == kind) return FindUnit(id);
  }
  return {};
}

TEST(BattleOutcome, TheDimHudKeepsItsCountsOnceTheBattleHasClosed) {
  TestBattle battle({.mode = BattleMode::Battle1vs1});
  FurnishEverySeat(battle);
  // Gives both phones a villager on wood and a saved group, so that those two counters have
  // something to lose when the battle closes.
  for (const size_t seat : {0, 1}) {
    battle.Phone(seat);
    ContainerVillagersWorkCount::Instance->AddVillagerWork(
        FirstOfKind(battle.Login(seat), UnitBehaviourType::Worker)->UnitBattleId(), NatureResourceType::WoodTaiga1);
    ASSERT_TRUE(ContainerGroupUnitsUI::Instance->SaveGroupOfUnits(UnitIdsOf(battle.Login(seat))));
  }
  battle.Run(0.5f);

  Surrender(battle, 1);
  battle.Phone(0);
  battle.RunUntil([] { return BattleDataCloudPlayersWinnersLosers::Instance->PlayerAlreadyFinishBattle(); });
  // While the battle is still linked, a unit that falls is counted out, though the player commands nothing more.
  battle.Server();
  // The unit falls on the server, and the phone must hear of it over the link. This is why seat 0
  // ends with an army of 2 where seat 1 still counts 3.
  FirstOfKind(battle.Login(0), UnitBehaviourType::Attacker)->ForceRemoveHealthPoints(10000);
  battle.Run(0.5f);
  std::vector<std::vector<std::string>> atTheEnd;
  for (const size_t seat : {0, 1}) {
    battle.Phone(seat);
    atTheEnd.push_back(UnitCounts());
  }
  // The loser's villagers are no longer idle: they run for their lives.
  for (const std::string& count : atTheEnd[0]) ASSERT_FALSE(count.ends_with(" 0")) << count;
  EXPECT_THAT(atTheEnd[0], testing::Contains("Army 2"));
  EXPECT_THAT(atTheEnd[1], testing::Contains("Army 3"));

  // The counts were taken while the link was up; from here on they are compared with what each
  // phone shows without it.
  RunUntilServerIsGone(battle);
  for (const size_t seat : {0, 1}) {
    battle.Phone(seat);
    ASSERT_FALSE(NetworkClient::Current().IsStarted());
    Hand(battle).Press(seat == 0 ? "PanelBattleWinnerOnline/Spectate" : "PanelBattleLoserOnline/Spectate");
    battle.Run(1);
    // His units still stand on the map that he looks over, as the loser's do; only the link to the battle has gone.
    EXPECT_EQ(UnitCounts(), atTheEnd[seat]) << "seat " << seat;
  }
}

TEST(BattleOutcome, APlayerWhoFallsSilentLosesAndACustomBattleReportsNothing) {
  TestBattle battle({.mode = BattleMode::BattleCustom, .graphics = true});
  battle.Enter(battle.AddSpectator());
  battle.frameSeconds = 0.1f;
  SimulatedNetwork::Line& line = battle.Shared<SimulatedNetwork>().LineAt(0);
  // Nothing passes in either direction, so the server is never told that the player leaves and has
  // to conclude it from the silence. That takes longer than a surrender, hence the 25 seconds
  // below.
  line.deafClient = line.deafServer = true;
  RunUntilServerIsGone(battle, 25);

  // The silent player, his opponent and the spectator, who was added last and so comes third.
  EXPECT_THAT(EndPanels(battle), ElementsAre("D", "W", "O"));
  battle.Phone(0);
  Screenshot(battle, "disconnected");
  EXPECT_EQ(RewardsOf(battle, 1).xpGainedInBattle, 0);
  EXPECT_EQ(ResultsSent(battle), 0);
}

TEST(BattleOutcome, EveryoneIsToldEvenWhenTheResultsCallGoesWrong) {
  // Three ways to go wrong: an error status, a reply that reports failure itself, and a successful
  // reply that names neither player. In the last, the 9 points belong to a stranger and must not
  // reach the winner, who gets 0.
  const HttpResponse kAnswers[] = {
      {.status = 500},
      {.status = 200, .body = R"({"success": false})"},
      {.status = 200,
       .body = R"({"success": true, "winningPlayerData": [{"playerId": "stranger", "experienceGet": 9}]})"},
  };
  for (const HttpResponse& answer : kAnswers) {
    // Declared before the battle, so it is destroyed after it and still listens while the battle
    // is taken down.
    const ExpectLog failure("ProcessBattleResults failed");
    TestBattle battle({.mode = BattleMode::Battle1vs1});
    // Answers every request alike, whatever its path, unlike the intercepts below that pick out
    // the results call.
    battle.Shared<TestServices>().intercept = [&](const ServiceRequest&) { return answer; };
    Surrender(battle, 0);
    battle.frameSeconds = 0.1f;
    // Services that keep failing are given about a minute.
    RunUntilServerIsGone(battle, 70);
    EXPECT_THAT(EndPanels(battle), ElementsAre("L", "W"));
    EXPECT_EQ(RewardsOf(battle, 1).xpGainedInBattle, 0);
  }
}

TEST(BattleOutcome, ResultsWaitForServicesThatComeBackWithinAMinute) {
  for (const HttpResponse& outage : {HttpResponse{.status = ServiceError::kNoAnswer}, HttpResponse{.status = 503}}) {
    const AllowLog retried("ProcessBattleResults failed, and is tried again");
    TestBattle battle({.mode = BattleMode::Battle1vs1});
    // Doubled braces are how fmt writes a single one. Seat 0 surrenders, so seat 1 is the winner
    // in the reply.
    const std::string reply = fmt::format(
        R"({{"success": true, "winningPlayerData": [{{"playerId": "{}", "experienceGet": 7}}],
            "losingPlayerData": [{{"playerId": "{}", "experienceGet": 3}}]}})",
        battle.Login(1), battle.Login(0));
    // Captured by reference: setting it to false later brings the services back without a new
    // intercept.
    bool down = true;
    battle.Shared<TestServices>().intercept = [&](const ServiceRequest& request) -> std::optional<HttpResponse> {
      if (!request.path.ends_with("ProcessBattleResults")) return std::nullopt;
      return down ? outage : HttpResponse{.status = 200, .body = reply};
    };
    Surrender(battle, 0);
    battle.frameSeconds = 0.1f;
    // Until the services answer, the battle stays open and nobody is told anything.
    battle.Run(40);
    // Shows that the call was really repeated during the 40 seconds, and not merely left waiting
    // for its first answer.
    EXPECT_GE(ResultsSent(battle), 5);
    EXPECT_THAT(EndPanels(battle), ElementsAre("", ""));
    EXPECT_FALSE(battle.Server().ExitCode());
    down = false;
    RunUntilServerIsGone(battle, 30);
    EXPECT_THAT(EndPanels(battle), ElementsAre("L", "W"));
    EXPECT_EQ(RewardsOf(battle, 1).xpGainedInBattle, 7);
    EXPECT_EQ(RewardsOf(battle, 0).xpGainedInBattle, 3);
  }
}

// The reply carries progress of two numbers, such as 4 and 9, which the phones must not show. They
// must show what the server itself sent in its request: 14 numbers, two for each of seven quests.
// Experience does come from the reply, 7 for the winner and 3 for the loser.
TEST(BattleOutcome, EachPlayerIsPaidAsTheReplySaysButToldOnlyTheProgressReportedForHim) {
  TestBattle battle({.mode = BattleMode::Battle1vs1});
  const std::string reply = fmt::format(
      R"({{"success": true,
          "winningPlayerData": [{{"playerId": "{}", "experienceGet": 7, "arrayPlayerMissionProgress": [4, 9]}}],
          "losingPlayerData": [{{"playerId": "{}", "experienceGet": 3, "arrayPlayerMissionProgress": [4, 2]}}]}})",
      battle.Login(1), battle.Login(0));
  std::optional<BattleResultsRequest> sent;
  battle.Shared<TestServices>().intercept = [&](const ServiceRequest& request) -> std::optional<HttpResponse> {
    if (!request.path.ends_with("ProcessBattleResults")) return std::nullopt;
    sent = FromJson<BattleResultsRequest>(std::string(request.body));
    return HttpResponse{.status = 200, .body = reply};
  };
  Surrender(battle, 0);
  RunUntilServerIsGone(battle);
  // Stops the test if no request was caught, since sent is dereferenced below.
  ASSERT_TRUE(sent);
  EXPECT_THAT(EndPanels(battle), ElementsAre("L", "W"));
  // Each player's counters report his seven quests, which the services gave him.
  EXPECT_EQ(RewardsOf(battle, 1).xpGainedInBattle, 7);
  // Reads the winner's data because RewardsOf has just made his phone current; the loser's check
  // below relies on the same order.
  EXPECT_EQ(PlayerDataFromBattlePvp::Instance->arrayPlayerMissionProgress,
            sent->argWinningPlayersMissionProgress.at(0));
  EXPECT_EQ(PlayerDataFromBattlePvp::Instance->arrayPlayerMissionProgress.size(), 14u);
  EXPECT_EQ(RewardsOf(battle, 0).xpGainedInBattle, 3);
  EXPECT_EQ(PlayerDataFromBattlePvp::Instance->arrayPlayerMissionProgress, sent->argLosingPlayersMissionProgress.at(0));
}

TEST(BattleOutcome, APhoneThatHostsShowsOneDefeatAndGoesOnRunning) {
  TestBattle battle;
  Surrender(battle, 0);
  battle.Run(8);
  EXPECT_THAT(EndPanels(battle), ElementsAre("L"));
  // The end of the battle must not close the application here, as it does a server of its own,
  // because the player is still using this phone.
  EXPECT_FALSE(battle.Phone().ExitCode());
  EXPECT_FALSE(PlayerDataFromBattlePvp::Instance->comeFromPvpBattle);
}

TEST(BattleOutcome, ASpectatorsButtonTakesHimHomeWithoutAQuestion) {
  TestBattle battle({.mode = BattleMode::BattleCustom});
  const size_t spectator = battle.AddSpectator();
  battle.Enter(spectator);
  battle.Run(2);
  battle.Phone(spectator);
  // Pressed directly and not through Surrender, which would look for a confirmation that must not
  // open here.
  Hand(battle).Press("SpectatorHud/Surrender");
  EXPECT_FALSE(PanelConfirmation::Instance->IsOpen());
  const AllowLog offline("did not initialise");
  battle.RunUntil([] { return static_cast<bool>(Scenes().Find("LobbyScene")); }, 10);
}

TEST(BattleOutcome, LeavingTheMainTutorialLosesNothingAndGoesHome) {
  TestBattle battle;
  // Must be set before the button is pressed, as it is what makes this battle count as the main
  // tutorial.
  ButtonSurrender::Instance->sceneNameOfMainTutorial = "BattleModeCampaign";
  Surrender(battle, 0);
  EXPECT_TRUE(PlayerDataFromBattleCampaing::Instance->comeFromCampaingBattle);
  // Checked with no further running of the battle: by the time the confirmation has been pressed,
  // the hosted server has already stopped and no defeat is shown.
  EXPECT_FALSE(NetworkServer::Current().IsStarted());
  EXPECT_FALSE(PanelBattleLoserOnline::Instance->IsOpen());
  const AllowLog mapless("has no map");
  battle.RunUntil([] { return static_cast<bool>(Scenes().Find("LobbyScene")); }, 10);
}

}  // namespace
}  // namespace varnokast
