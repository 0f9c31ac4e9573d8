/*
 * Runs the whole game against test services to check signing in, the start-up messages, the
 * player's record and the queue of unsaved changes. The fixture keeps one rig and one set of
 * services while the game on it is stopped and launched again, so a test can tell what outlasts a
 * run on the phone from what the services hold. Faults come from making the services unreachable,
 * from replacing the answer to one call, or from damaging what the phone has stored. Tests then
 * compare the messages shown, the number of calls made and the record on both sides.
 */
#include <filesystem>

#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/account/cloud/save_cloud_data_manager.h"
#include "game/account/start_up/check_game_version.h"
#include "game/account/start_up/login_player_with_google_play_services.h"
#include "game/core/panels/message_panels.h"
#include "game/progression/rewards/panel_rewards_from_battle.h"
#include "game/shell/records/player_data_from_battle_pvp.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/base/files.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/platform_sign_in.h"
#include "platform/scene/preferences.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

using testing::HasSubstr;

class Account : public testing::Test {
 protected:
  // The new run starts on the same rig, so it finds the preferences and the device secret of the
  // run before, and the same services with their call counts. References to objects of the old run
  // must be fetched again afterwards.
  void Restart() {
    rig.Stop(*phone);
    phone = &LaunchGame(rig);
  }

  // Runs the game until the message can be accepted, and leaves it open. A test that expects a
  // second message has to let the first one go before it calls this again.
  std::string Message() {
    rig.RunUntil([&] { return Hand(rig).CanReach("PanelInformation/Accept"); });
    return Hand(rig).TextOf("PanelInformation/Message");
  }

  // Matches on the end of the path and lets other calls through to the real services by returning
  // nullopt. It replaces the intercept set before, so one call at a time is faked. The lambda
  // copies both arguments because it outlives this method.
  void AnswerInstead(std::string call, HttpResponse answer) {
    services.intercept = [=](const ServiceRequest& request) {
      return request.path.ends_with(call) ? std::optional(answer) : std::nullopt;
    };
  }

  static PlayerCloudDataManager& Cloud() { return *PlayerCloudDataManager::Instance; }
  static SaveCloudDataManager& Saves() { return *SaveCloudDataManager::Instance; }
  static bool IsBusy() { return PanelLoadDataFromServer::Instance->GetObject().IsActive(); }
  // Reads the services' own record rather than the phone's copy, which shows whether a save has
  // arrived. A player must be signed in.
  WrapperEmpireCosmetics Stored(int empire) {
    return *services->records.Load(Authentication::Current().PlayerId()).CosmeticsOf(empire);
  }

  // The order of these members matters: the services are taken from the rig, and they are in place
  // before the game launches and can call them.
  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  Runtime* phone = &LaunchGame(rig);
};

TEST_F(Account, SignsInOnceARunAndFetchesTheRecordOnlyWhenTheCopyWillNotDo) {
  WaitForHome(rig);
  EXPECT_EQ(PlayerDataFromLobby::Instance->PlayerIdLogin(), Authentication::Current().PlayerId());
  EXPECT_THAT(PlayerDataFromLobby::Instance->playerNickName, HasSubstr("#"));

  Restart();
  WaitForHome(rig);
  Scenes().LoadNow("LobbyScene");
  WaitForHome(rig);
  // Two runs make two sign-ins and two login calls; loading the lobby again within a run adds
  // none. The record was fetched by the first run alone, as the second used its copy.
  EXPECT_EQ(services.CallsTo("/anonymous"), 2);
  EXPECT_EQ(services.CallsTo("GetDataOfPlayerWhenLogin"), 2);
  EXPECT_EQ(services.CallsTo("GetPlayerCloudData"), 1);

  // The first launch accounts for one fetch, so the three bad copies bring the count to 2, 3 and
  // 4. An empty text, one cut short and a valid but empty object must each be turned down.
  for (int fetches = 1; const char* broken : {"", "{\"wrapperPlayerCos", "{}"}) {
    Prefs().SetString("CachedWrapperPlayerCloudData", broken);
    Restart();
    WaitForHome(rig);
    EXPECT_EQ(services.CallsTo("GetPlayerCloudData"), ++fetches);
  }
}

TEST_F(Account, AStartThatFailsOffersToTryAgain) {
  services.reachable = false;
  EXPECT_EQ(Message(), "Conexión a internet no disponible, reintentar conexion?");

  const ExpectLog failure("RemoteConfigurationFetchCompleted Error");
  services.reachable = true;
  AnswerInstead("/configuration", {500, ""});
  Hand(rig).Press("PanelInformation/Accept");
  // Gives the accepted message time to go; otherwise Message could read the text of the first
  // failure again.
  rig.Run(1);
  EXPECT_THAT(Message(), HasSubstr("reintentar"));

  services.intercept = nullptr;
  Hand(rig).Press("PanelInformation/Accept");
  WaitForHome(rig);
}

TEST_F(Account, ServicesThatFailToStartOnAWorkingNetworkAreTriedAgain) {
  AnswerInstead("/environment", {500, ""});
  EXPECT_EQ(Message(), "Conexión a internet disponible Error iniciando Orvane services");
  Hand(rig).Press("PanelInformation/Accept");
  rig.Run(1);
  EXPECT_THAT(Message(), HasSubstr("Error iniciando"));

  services.intercept = nullptr;
  Hand(rig).Press("PanelInformation/Accept");
  WaitForHome(rig);
}

// Those of this machine need no internet, so their silence is theirs, whether the internet is there or not.
TEST_F(Account, ServicesOfThisMachineThatAreDownAreNotTakenForAnOutageOfTheInternet) {
  phone->Get<HostedServices>().onThisMachine = true;
  services.reachable = false;
  EXPECT_EQ(Message(), "Conexión a internet disponible Error iniciando Orvane services");

  services.reachable = true;
  Hand(rig).Press("PanelInformation/Accept");
  WaitForHome(rig);
}

TEST_F(Account, ANewEraseValueWipesOnceAndAnotherVersionStopsAtTheGate) {
  Prefs().SetInt("IconImageSelected", 3);
  // Set straight after the launch, before the rig has run the start as far as the version check.
  CheckGameVersion::Instance->gameVersionToEraseData = 4;
  EXPECT_EQ(Message(), "Reinicia el juego");
  EXPECT_FALSE(Prefs().Has("IconImageSelected"));
  Hand(rig).Press("PanelInformation/Accept");
  EXPECT_TRUE(phone->ExitCode());

  Restart();
  // The same erase value as before the restart. Had it not been remembered, this run would ask for
  // a restart again instead of reaching the version gate.
  CheckGameVersion::Instance->gameVersionToEraseData = 4;
  CheckGameVersion::Instance->gameVersionInstaled = 2;
  EXPECT_THAT(Message(), HasSubstr("versión nueva"));
  EXPECT_EQ(services.CallsTo("/anonymous"), 0);
}

TEST_F(Account, ACancelledPlatformSignInFallsBackOnTheAnonymousOne) {
  struct Cancelling : PlatformSignIn {
    Task<SignInStatus> Authenticate() override { co_return SignInStatus::Canceled; }
  };
  phone->Install<PlatformSignIn, Cancelling>();
  LoginPlayerWithGooglePlayServices::Instance->SignInWithGooglePlayGames();
  EXPECT_EQ(Message(), "argSignInStatus Canceled");
  WaitForHome(rig);
  EXPECT_EQ(services.CallsTo("/anonymous"), 1);
}

TEST_F(Account, APendingSaveOutlastsAnOutageAndARestart) {
  WaitForHome(rig);
  const ExpectLog failure("DataPendingToSave Error");
  AnswerInstead("SavePlayerCloudData", {});
  Saves().SaveEmpireCustomColor(1, "112233");
  Saves().SavePlayerCloudDataInCloudCode();
  // Long enough for three attempts. The panel that blocks the player is still up after them,
  // because the change has not been delivered.
  rig.Run(8);
  EXPECT_EQ(services.CallsTo("SavePlayerCloudData"), 3);
  EXPECT_TRUE(IsBusy());

  services.intercept = nullptr;
  Restart();
  WaitForHome(rig);
  EXPECT_EQ(Stored(1).empireCustomColor, "112233");
  EXPECT_EQ(Cloud().GetColorHexagesimalOfEmpireId(1), "112233");
  // An empty queue in the preferences shows that the next start will not send the same change
  // again.
  EXPECT_EQ(Prefs().GetString("CachedDictionaryDataPendingToSave"), "");
}

TEST_F(Account, ASaveSendsOnlyTheKindsThatAreQueued) {
  WaitForHome(rig);
  std::vector<std::string> bodies;
  // Only listens: it copies the body and returns nullopt, so the save still reaches the services
  // and can be checked in their record.
  services.intercept = [&](const ServiceRequest& request) -> std::optional<HttpResponse> {
    if (request.path.ends_with("SavePlayerCloudData")) bodies.emplace_back(request.body);
    return std::nullopt;
  };
  Saves().SaveEmpireCustomColor(1, "112233");
  Saves().SavePlayerCloudDataInCloudCode();
  rig.Run(1);
  ASSERT_EQ(bodies.size(), 1u);
  const Node sent = ParseJson(bodies[0]);
  EXPECT_TRUE(sent.Has("argWrapperEmpireCustomColorPendingToSave"));
  EXPECT_FALSE(sent.Has("argWrapperEmpireCosmetics") || sent.Has("argWrapperEmpireUnitCaptainPendingToSave"))
      << bodies[0];
  EXPECT_EQ(Stored(1).empireCustomColor, "112233");
}

TEST_F(Account, OnlyWhatTheServicesAcceptedLeavesTheQueue) {
  WaitForHome(rig);
  int successes = 0;
  const auto send = [&] { Saves().SavePlayerCloudDataInCloudCode([&] { ++successes; }); };
  Saves().SaveEmpireUnitCaptain(0, 2, 1);
  const ExpectLog refused("DataPendingToSave Error the services answer 4");
  // A refusal is final for that attempt: each send makes exactly one call, where an outage is
  // tried three times. The change stays queued, which the accepted send further down proves.
  for (int calls = 0;
       const HttpResponse& refusal : {HttpResponse{200, R"({"success": false})"}, {400, ""}, {413, ""}}) {
    AnswerInstead("SavePlayerCloudData", refusal);
    send();
    rig.Run(4);
    EXPECT_EQ(services.CallsTo("SavePlayerCloudData"), ++calls) << refusal.status;
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(IsBusy()) << refusal.status;
    // Each refusal is told, also an answer that only says no.
    EXPECT_TRUE(PanelInformation::Instance->IsOpen() || PanelInformation::Instance->IsOpening()) << refusal.status;
    PanelInformation::Instance->ClosePanel();
    rig.Run(1);
  }

  services.intercept = nullptr;
  send();
  // Changed while the first save is still on its way. The services end up with captain 2 and the
  // phone with 3, so the acceptance of the first save must not take the newer change off the
  // queue; the second send then delivers 3.
  Saves().SaveEmpireUnitCaptain(0, 3, 0);
  rig.Run(1);
  EXPECT_EQ(Stored(0).indexUnitSelectedAsCaptain, 2);
  EXPECT_EQ(Cloud().GetIndexUnitSelectedAsCaptain(0), 3);
  send();
  rig.Run(1);
  EXPECT_EQ(Stored(0).indexUnitSelectedAsCaptain, 3);
  EXPECT_EQ(successes, 2);
}

TEST_F(Account, ANewPlayerNeverSeesThePreviousOnesRecord) {
  WaitForHome(rig);
  Saves().SaveEmpireCustomColor(0, "ABCDEF");
  Saves().SavePlayerCloudDataInCloudCode();
  rig.Run(1);

  const ExpectLog failure("LoadWrapperPlayerCloudData Error");
  // Without its secret the phone signs in as a new player, while the preferences still hold the
  // previous player's copy. With the fetch failing too, a record here could only be the wrong one.
  std::filesystem::remove(rig.Folder() + "/phone/device-secret");
  AnswerInstead("GetPlayerCloudData", {});
  Restart();
  rig.Run(2);
  EXPECT_FALSE(Cloud().Record());

  services.intercept = nullptr;
  Restart();
  WaitForHome(rig);
  EXPECT_FALSE(Cloud().GetColorHexagesimalOfEmpireId(0));
}

TEST_F(Account, ADamagedKeyToTheAccountIsToldAndKept) {
  WaitForHome(rig);
  const std::string file = rig.Folder() + "/phone/device-secret";
  WriteFileAtomically(file, "cut short");
  const ExpectLog failure("cannot be read");
  Restart();
  EXPECT_THAT(Message(), HasSubstr("device-secret cannot be read"));
  // The damaged file must stay as it is: overwriting it with a new secret would cut the player off
  // from the account.
  EXPECT_EQ(ReadFile(file), "cut short");
}

TEST_F(Account, ABattlesResultsAreAppliedOnceAtHome) {
  WaitForHome(rig);
  // This reference and the one to the results are used across the scene loads below, so both
  // objects have to outlive a scene.
  WrapperCurrentQuestsPlayer& quests = Cloud().Record()->wrapperCurrentQuestsPlayer;
  // Only these two, in place of those that the services gave.
  quests = {};
  quests.listWrapperQuestsDaily = {{.questId = 5, .currentProgress = 40'000, .listWrapperQuestGoalTier = {{50'000}}}};
  quests.listWrapperQuestsSeason = {{.questId = 9, .listWrapperQuestGoalTier = {{10}}}};
  PlayerDataFromBattlePvp& results = *PlayerDataFromBattlePvp::Instance;

  for (const BattleMode mode : {BattleMode::Battle1vs1, BattleMode::BattleCustom}) {
    PlayerDataFromLobby::Instance->battleModeSelected = mode;
    results.comeFromPvpBattle = true;
    results.rewards.xpGainedInBattle = 70;
    // Pairs of quest id and progress; the last 9 has no partner and must be ignored. Quest 5 goes
    // from 40,000 to 70,000 and is held at its goal of 50,000, where a 16-bit sum would wrap to
    // 4,464. Quest 9 gains 1 in each of the two rounds, so a custom battle counts for quests
    // although it opens no rewards panel.
    results.arrayPlayerMissionProgress = {5, 30'000, 9, 1, 9};
    Scenes().LoadNow("LobbyScene");
    EXPECT_EQ(PlayerDataFromLobby::Instance->battleModeSelected, BattleMode::None);
    EXPECT_EQ(PanelRewardsFromBattle::Instance->IsOpening(), mode != BattleMode::BattleCustom);
  }
  // This time nothing sets comeFromPvpBattle, so results that were not cleared by the load before
  // would be applied again and show up in the totals.
  Scenes().LoadNow("LobbyScene");
  EXPECT_FALSE(PanelRewardsFromBattle::Instance->IsOpening());
  EXPECT_EQ(quests.listWrapperQuestsDaily[0].currentProgress, 50'000);
  EXPECT_EQ(quests.listWrapperQuestsSeason[0].currentProgress, 2);
}

}  // namespace
}  // namespace varnokast
