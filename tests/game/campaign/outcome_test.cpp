/*
 * Tests how a campaign stage reaches its result, what that result pays and what the HUD shows
 * around it. The fixture joins one BattleWinnerCampaing and the lose conditions under test to
 * three channels of its own, so a test raises `win`, `lose` or `conversationEnds` by hand, then
 * reads PlayerDataFromBattleCampaing or counts the calls on `lose`. The later tests load whole
 * stage scenes through StageBattle, leave the opening conversation first, and then end the stage
 * or remove its hero. A result belongs to its runtime, so its reference must be fetched again for
 * a new battle.
 */
#include "game/buildings/catalogue/so_building_type.h"
#include "game/campaign/actors/unit_give_control.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/outcome/battle_winner_campaing.h"
#include "game/campaign/outcome/player_lose_conditions.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "platform/net/network_server.h"
#include "support/armies.h"
#include "support/battle.h"
#include "support/hand.h"
#include "support/stage_battle.h"
#include "support/stage_story.h"

namespace varnokast {
namespace {

// Conditions that watch units or buildings need the channel that the content holds under this id;
// a newly made asset would be another channel, which hears nothing of spawns and deaths.
Ref<ScriptableEventUshort> RegistryChannel(const std::string& id) {
  return Content::Current().Load<ScriptableEventUshort>(id);
}

class StageOutcome : public testing::Test {
 protected:
  // The body runs after all the members below are built, so the battle already exists when the
  // lobby record is read, and `win` and `lose` exist when the outcome object takes them.
  StageOutcome() {
    SOCampaingStage& stage = *PlayerDataFromLobby::Instance->soCampaingStageSelected;
    stage.arrayRewardTiersConfiguration = {{.xp = 100, .softCurrencyQuantity = 40}};
    winner = SceneObject::Create("Outcome").AddComponent<BattleWinnerCampaing>([&](BattleWinnerCampaing& outcome) {
      outcome.arraySePlayerWinCampaingLevel = {win};
      outcome.arraySePlayerLoseCampaingLevel = {lose};
    });
  }

  // Puts a lose condition of type T on an object of its own, with the two channels that the
  // conditions here share. `configure` runs last, so it adds what T alone needs and could also
  // replace a shared channel.
  template <class T, class Configure>
  T& Condition(Configure configure) {
    return SceneObject::Create("Condition").AddComponent<T>([&](T& condition) {
      condition.sePlayerLoseCampaingLevel = lose;
      condition.seInitialStageConversationEnds = conversationEnds;
      configure(condition);
    });
  }

  // Stays the first member: members are destroyed in reverse order, so the assets and references
  // below are released while the battle still lives.
  TestBattle battle;
  Ref<ScriptableEventEmpty> win = MakeAsset<ScriptableEventEmpty>();
  Ref<ScriptableEventEmpty> lose = MakeAsset<ScriptableEventEmpty>();
  Ref<ScriptableEventEmpty> conversationEnds = MakeAsset<ScriptableEventEmpty>();
  Ref<BattleWinnerCampaing> winner;
};

TEST_F(StageOutcome, TheFirstResultCountsAndOnlyAFirstWinPays) {
  PlayerDataFromBattleCampaing& result = *PlayerDataFromBattleCampaing::Instance;
  win->ExecuteEvent();
  // The loss raised after the win must change nothing: the record still says won, with the full
  // 100 and 40 of the tier.
  lose->ExecuteEvent();
  EXPECT_TRUE(result.comeFromCampaingBattle);
  EXPECT_TRUE(result.playerWinnerStage);
  EXPECT_EQ(result.experienceGainedInBattle, 100);
  EXPECT_EQ(result.softCurrencyGainedInBattle, 40);

  // Once the tier is marked as done, the currency for a win falls from 40 to 0 while the
  // experience stays at 100.
  PlayerDataFromLobby::Instance->soCampaingStageSelected->arrayDifficultTiersConfiguration[0].doneByPlayer = true;
  EXPECT_EQ(BattleWinnerCampaing::ComputeSoftCurrencyGainedForWinner(), 0);
  EXPECT_EQ(BattleWinnerCampaing::ComputeExperienceGainedForPlayerWinner(), 100);
  // A loser gets three tenths of the experience with the fraction cut off: 100 gives 30, 7 gives
  // 2.1 and so 2, and 3 gives 0.9 and so 0, where rounding to the nearest would give 1.
  for (const auto& [xp, lost] : {std::pair{100, 30}, {7, 2}, {3, 0}}) {
    PlayerDataFromLobby::Instance->soCampaingStageSelected->arrayRewardTiersConfiguration[0].xp = xp;
    EXPECT_EQ(BattleWinnerCampaing::ComputeExperienceGainedForPlayerLoser(), lost);
  }
}

TEST_F(StageOutcome, NothingIsLostBeforeTheOpeningConversationEndsAndTheFirstConditionSilencesTheRest) {
  int losses = 0;
  lose->Subscribe([&] { ++losses; });
  Condition<PlayerLoseConditionZeroUnits>([](PlayerLoseConditionZeroUnits& condition) {
    condition.seUnitBattleIdAddedInServer = RegistryChannel("units/channels/seUnitBattleIdAddedInServer");
    condition.seUnitBattleIdRemovedInServer = RegistryChannel("units/channels/seUnitBattleIdRemovedInServer");
  });
  Condition<PlayerLoseConditionHeroDeath>([](PlayerLoseConditionHeroDeath& condition) {
    condition.seUnitBattleIdAddedInServer = RegistryChannel("units/channels/seUnitBattleIdAddedInServer");
    condition.soUnitTypeHero = Content::Current().Load<SOUnitType>("units/types/hero");
  });
  Condition<PlayerLoseConditionTownCenterDestroyed>([](PlayerLoseConditionTownCenterDestroyed& condition) {
    condition.seBuildingIdAddedInServer = RegistryChannel("buildings/channels/seBuildingIdAddedInServer");
    condition.soBuildingTypeTownCenter = Content::Current().Load<SOBuildingType>("buildings/types/town_center");
  });
  const Ref<Unit> hero = SpawnUnit("hero", 0, {60, 40});
  const Ref<Unit> villager = SpawnUnit("villager", 0, {60, 40});
  // A unit of the other seat stays alive, so a condition that counted everybody's units would not
  // find zero.
  SpawnUnit("swordsman", 1, {60, 40});
  battle.Step(2);
  villager->ForceRemoveHealthPoints(INT16_MAX);
  hero->ForceRemoveHealthPoints(INT16_MAX);
  // Two seconds give the conditions time to react to both deaths, so that a count of 0 shows they
  // were held back and not merely slow.
  battle.Run(2);
  EXPECT_EQ(losses, 0) << "the conversation has not ended";

  // The test kills nobody after this point, so the loss must come from what happened before the
  // channel was raised. Three conditions listen, yet the count has to stop at 1.
  conversationEnds->ExecuteEvent();
  battle.Run(1);
  EXPECT_EQ(losses, 1);
  EXPECT_FALSE(PlayerLoseCondition::CanExecutePlayerLose());
}

TEST_F(StageOutcome, TheUnitsOfMarkersAreLostWhenAllOfThemAreDead) {
  int losses = 0;
  lose->Subscribe([&] { ++losses; });
  SceneObject& marker = SceneObject::Create("Escorted");
  const Ref<UnitGiveControl> escorted = marker.AddComponent<UnitGiveControl>();
  Condition<PlayerLoseConditionAllUnitsDeath>([&](PlayerLoseConditionAllUnitsDeath& condition) {
    condition.seUnitBattleIdRemovedInServer = RegistryChannel("units/channels/seUnitBattleIdRemovedInServer");
    condition.arrayUnitGiveControl = {escorted};
  });
  // Raised first, so that the opening conversation cannot be what keeps `losses` at 0 further
  // down. The marker has announced no unit yet, so this also shows that an empty list is not taken
  // for a list of the dead.
  conversationEnds->ExecuteEvent();
  const Ref<Unit> first = SpawnUnit("villager", 0, {60, 40});
  const Ref<Unit> second = SpawnUnit("villager", 0, {60, 40});
  battle.Step(1);
  // These units are spawned directly and not by a creator, so the test raises the marker's event
  // itself; through it the condition learns which ids to watch. One marker carries two ids, and
  // both units must die for the loss.
  escorted->OnUnitBattleIdCreated.Raise(first->UnitBattleId());
  escorted->OnUnitBattleIdCreated.Raise(second->UnitBattleId());
  first->ForceRemoveHealthPoints(INT16_MAX);
  battle.Run(2);
  EXPECT_EQ(losses, 0);
  second->ForceRemoveHealthPoints(INT16_MAX);
  battle.Run(2);
  EXPECT_EQ(losses, 1);
}

TEST(StageResult, EachRuntimeStartsWithoutTheResultOfAnEarlierOne) {
  {
    // The inner scope ends this battle before `second` is built, and `result` is of no use after
    // it. The four fields checked below are first given values unlike those of a fresh record, or
    // a leftover could not be told apart.
    TestBattle first;
    PlayerDataFromBattleCampaing& result = *PlayerDataFromBattleCampaing::Instance;
    result.ComeFromCampaingBattle(true);
    result.PlayerWinnerStage(true);
    result.ExperienceGainedInBattle(100);
    result.SoftCurrencyGainedInBattle(40);
  }
  TestBattle second;
  const PlayerDataFromBattleCampaing& result = *PlayerDataFromBattleCampaing::Instance;
  EXPECT_FALSE(result.comeFromCampaingBattle);
  EXPECT_FALSE(result.playerWinnerStage);
  EXPECT_EQ(result.experienceGainedInBattle, 0);
  EXPECT_EQ(result.softCurrencyGainedInBattle, 0);
}

// One way for a stage with a timer to end; `stage` is the label in the failure messages.
struct Countdown {
  const char* stage;
  BattleOptions options;
  const char* start;  ///< the channel that starts it
  const char* end;  ///< the channel that ends the stage
};

// The stage's own server closes a second after its result, while the HUD still shows around the panel.
TEST(StageResult, TheHudKeepsItsCountsWhenTheStagesServerCloses) {
  StageBattle battle({.map = "world/maps/campaign/border", .stageScene = "StageRevazarorivBorder"});
  EndOpeningConversation(battle, true);
  battle.Run(1);
  const Hand hand(battle);
  const std::string villagers = hand.TextOf("AllVillagers");
  // A count of 0 here would let the comparison at the end pass even for a HUD that had been
  // cleared.
  ASSERT_NE(villagers, "0");
  const Ref<SceneObject> hero = FindByTag("ButtonUnitHero");
  ASSERT_TRUE(hero->Find("HeroPortrait")->IsActive());
  Content::Current().Load<ScriptableEventEmpty>("modes/stages/channels/sePlayerWinCampaingLevel").ExecuteEvent();
  // Three seconds outlast the delay after which the server closes, and the assertion that follows
  // makes sure that the HUD is really read without a server.
  battle.Run(3);
  ASSERT_FALSE(NetworkServer::Current().IsStarted());
  EXPECT_EQ(hand.TextOf("AllVillagers"), villagers);
  // His hero still stands on the map, so the button still shows him rather than the helmet of none yet.
  EXPECT_TRUE(hero->Find("HeroPortrait")->IsActive());
  EXPECT_FALSE(hero->Find("NoHero")->IsActive());
}

// While the stage goes on, a hero who falls takes his portrait from the button with him.
TEST(StageResult, TheHeroButtonLetsGoOfAHeroWhoFalls) {
  StageBattle battle({.map = "world/maps/campaign/border", .stageScene = "StageRevazarorivBorder"});
  EndOpeningConversation(battle, true);
  battle.Run(1);
  const Ref<SceneObject> button = FindByTag("ButtonUnitHero");
  ASSERT_TRUE(button->Find("HeroPortrait")->IsActive());
  const std::vector<Ref<Unit>> heroes = UnitsInSeat(0, "hero");
  // A second hero could leave the button with somebody to show, so the test insists on exactly one
  // before it takes him away.
  ASSERT_EQ(heroes.size(), 1u);
  heroes[0]->Despawn();
  battle.Run(1);
  EXPECT_TRUE(button->Find("NoHero")->IsActive());
  EXPECT_FALSE(button->Find("HeroPortrait")->IsActive());
}

// A stage's countdown is drawn over the HUD, and so over its end panels: it must go with the stage.
TEST(StageCountdown, GoesWithTheStageHoweverItEnds) {
  const Countdown cases[] = {
      {"border, surrendered",
       {.map = "world/maps/campaign/border", .stageScene = "StageRevazarorivBorder"},
       "campaign/stages/border/seLegionariesTrained",
       "battle/channels/sePlayerSurrender"},
      {"border, won",
       {.map = "world/maps/campaign/border", .stageScene = "StageRevazarorivBorder"},
       "campaign/stages/border/seLegionariesTrained",
       "modes/stages/channels/sePlayerWinCampaingLevel"},
      {"siege, lost",
       {.map = "world/maps/campaign/siege", .stageScene = "StageRevazarorivSiege"},
       "",
       "modes/stages/channels/sePlayerLoseCampaingLevel"},
      {"colossus, surrendered",
       {.empires = {1, 0}, .map = "world/maps/campaign/colossus", .stageScene = "StageZovezivuzirColossus"},
       "",
       "battle/channels/sePlayerSurrender"},
  };
  for (const Countdown& countdown : cases) {
    // Built inside the loop, so each case has a battle of its own and the former one is gone
    // before the next begins.
    StageBattle battle(countdown.options);
    EndOpeningConversation(battle, true);
    if (*countdown.start) Content::Current().Load<ScriptableEventEmpty>(countdown.start).ExecuteEvent();
    battle.Run(2);
    // The search takes in inactive objects, so a timer that exists but is hidden is still found,
    // and the next check then fails on its state.
    const Ref<SceneObject> timer = FindByTag("TextTimer", Search::WithInactive);
    ASSERT_TRUE(timer && timer->IsActive()) << countdown.stage;
    Content::Current().Load<ScriptableEventEmpty>(countdown.end).ExecuteEvent();
    battle.Run(2);
    EXPECT_TRUE(StageBattle::Decided()) << countdown.stage;
    // A timer that was destroyed passes as well as one that is hidden. The check has meaning
    // because the same timer was seen active before the end was raised.
    EXPECT_FALSE(timer && timer->IsActive()) << countdown.stage;
  }
}

}  // namespace
}  // namespace varnokast
