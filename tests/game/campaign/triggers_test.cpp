/*
 * Runs the stage triggers inside a live TestBattle and records what they announce. Each test
 * builds its triggers through a setup lambda, hooks callbacks that write to local variables, then
 * provokes them by spawning units, raising an event or letting time pass. The order of the
 * recorded entries is checked along with their number, so callbacks must go on writing to the same
 * list. Amounts are compared with the stocks read at the start, not with fixed totals.
 */
#include "game/buildings/economy/player_resources.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/triggers/player_counters.h"
#include "game/campaign/triggers/player_watchers.h"
#include "game/campaign/triggers/timer_count_down.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/ui_text.h"
#include "support/armies.h"
#include "support/battle.h"

namespace varnokast {
namespace {

using Seat = PlayerIdCountOwnerAction;

// Both triggers below must load the very channels that spawned units are announced on. A fresh
// asset, as the resource test makes for its own event, would leave them deaf to the battle.
Ref<ScriptableEventUshort> UnitChannel(const std::string& name) {
  return Content::Current().Load<ScriptableEventUshort>("units/channels/" + name);
}

TEST(StageTriggers, CountersFireOnTheExactCountOfTheSeatsMatchingUnits) {
  TestBattle battle;
  std::vector<int> fired;
  auto& created = SceneObject::Create("Created").AddComponent<PlayerCountSOUnitBattleCreated>(
      [&](PlayerCountSOUnitBattleCreated& counter) {
        counter.playerIdCountOwnerAction = Seat::Player0;
        const Ref<SOUnitType> archer = Content::Current().Load<SOUnitType>("units/types/archer");
        counter.arraySoUnitTypeToCount = {archer, archer};
        counter.seUnitBattleIdAddedInServer = UnitChannel("seUnitBattleIdAddedInServer");
        counter.arrayThresholdNotifies.resize(2);
        counter.arrayThresholdNotifies[0].quantityUnitsBattleCreatedToNotify = 0;
        counter.arrayThresholdNotifies[1].quantityUnitsBattleCreatedToNotify = 3;
        // Each callback pushes the quantity it waits for, and the other trigger pushes -2, so one
        // list shows who fired and in what order.
        counter.arrayThresholdNotifies[1].OnThresholdReached.Add([&] { fired.push_back(3); });
        counter.arrayThresholdNotifies[0].OnThresholdReached.Add([&] { fired.push_back(0); });
      });
  (void)created;
  auto& reach =
      SceneObject::Create("Reach").AddComponent<PlayerReachQuantityUnits>([&](PlayerReachQuantityUnits& watch) {
        watch.playerIdCountOwnerAction = Seat::Player0;
        watch.seUnitBattleIdAddedInServer = UnitChannel("seUnitBattleIdAddedInServer");
        watch.seUnitBattleIdRemovedInServer = UnitChannel("seUnitBattleIdRemovedInServer");
        watch.quantityUnitsRequiredToNotify = 2;
        watch.OnQuantityUnitsReached.Add([&] { fired.push_back(-2); });
      });

  // Seat 1's archer must leave both triggers unmoved. Seat 0's archer and villager then make two
  // units for the second trigger but just one archer for the first.
  SpawnUnit("archer", 1, {60, 40});
  const Ref<Unit> first = SpawnUnit("archer", 0, {60, 40});
  SpawnUnit("villager", 0, {60, 40});
  battle.Step(2);
  EXPECT_THAT(fired, testing::ElementsAre(-2)) << "two of the seat's units, whatever their type";
  EXPECT_FALSE(reach.GetObject().IsActiveSelf()) << "without repeat it has switched itself off";
  SpawnUnit("archer", 0, {60, 40});
  SpawnUnit("archer", 0, {60, 40});
  battle.Step(2);
  EXPECT_THAT(fired, testing::ElementsAre(-2, 3)) << "a listed type twice counts once; 0 waits for the wrap";
  // The first trigger counts creations, not the living. Three archers were made, so this death and
  // the next spawn bring it to 4; were the dead subtracted, it would go 3, 2, 3 and fire again.
  first->ForceRemoveHealthPoints(INT16_MAX);
  SpawnUnit("archer", 0, {60, 40});
  battle.Run(2);
  EXPECT_THAT(fired, testing::ElementsAre(-2, 3));
}

TEST(StageTriggers, ResourcesAreTestedAsStockedAndGivenByStep) {
  TestBattle battle;
  PlayerResources& stocks = *TestBattle::Player(0).RefPlayerResources;
  const Ref<ScriptableEventEmpty> give = MakeAsset<ScriptableEventEmpty>();
  SceneObject::Create("Give").AddComponent<PlayerAddResources>([&](PlayerAddResources& adder) {
    adder.arraySeEventsThatGiveResourcesToPlayer = {give};
    adder.progressive = true;
    // The index is the raise that pays an entry, and entries sharing an index are paid together:
    // the first raise gives 60 gold, the second 5 wood, 40 gold and 7 food.
    adder.arrayThresholdGiveResourcesToPlayers = {
        {.indexThresholdToGiveResourcesToPlayer = 0, .quantityGiveGold = 60},
        {.indexThresholdToGiveResourcesToPlayer = 1, .quantityGiveWood = 5, .quantityGiveGold = 40},
        {.indexThresholdToGiveResourcesToPlayer = 1, .quantityGiveFood = 7}};
  });
  int goldOnly = 0;
  int withWood = 0;
  SceneObject::Create("Watch").AddComponent<PlayerCountResourcesCollected>([&](PlayerCountResourcesCollected& watch) {
    watch.arrayNatureResourceType = {NatureResourceType::Gold};
    watch.arrayThresholdNotifies.resize(2);
    watch.arrayThresholdNotifies[0].thresholdGoldCollectedToNotify = 100;
    watch.arrayThresholdNotifies[0].OnThresholdReached.Add([&] { ++goldOnly; });
    watch.arrayThresholdNotifies[1].thresholdGoldCollectedToNotify = 1;
    watch.arrayThresholdNotifies[1].thresholdWoodCollectedToNotify = 1;
    watch.arrayThresholdNotifies[1].OnThresholdReached.Add([&] { ++withWood; });
  });
  battle.Step(2);
  // Read after two frames and used as the base of later sums, so the test does not depend on what
  // the battle starts with.
  const ResourceAmounts start = stocks.Stocks();

  give->ExecuteEvent();
  // The sum is an int, and braces refuse to narrow it to int16_t without the cast.
  EXPECT_EQ(stocks.Stocks(), (ResourceAmounts{start.wood, static_cast<int16_t>(start.gold + 60), start.food}));
  // A start of 50 gold passes 100 on this raise (110), while a start of 0 stands at 60 and passes
  // on the next. Either way the two raises together give 100, so the final count is 1.
  EXPECT_EQ(goldOnly, start.gold + 60 >= 100 ? 1 : 0);
  give->ExecuteEvent();
  EXPECT_EQ(stocks.Stocks(),
            (ResourceAmounts{static_cast<int16_t>(start.wood + 5), static_cast<int16_t>(start.gold + 100),
                             static_cast<int16_t>(start.food + 7)}));
  give->ExecuteEvent();
  EXPECT_EQ(stocks.GoldQuantity(), start.gold + 100) << "the third step has nothing";
  EXPECT_EQ(goldOnly, 1) << "once";
  EXPECT_EQ(withWood, 0) << "wood is not tracked, so it never counts as reached";
}

TEST(StageTriggers, ACountdownScalesWithTheTierAndCanBeCutOrCancelled) {
  TestBattle battle;
  // Set before the countdown exists. The 90 s expected below are 60 s times this 1.5.
  PlayerDataFromLobby::Instance->soCampaingStageSelected->arrayDifficultTiersConfiguration.at(0)
      .timerCountDownMultiplier = 1.5f;
  UiText& text = SceneObject::Create("Timer").AddComponent<UiText>();
  std::vector<std::string> said;
  SceneObject& holder = SceneObject::Create("Countdown");
  const Ref<AudioSource> ticking = holder.AddComponent<AudioSource>();
  auto& timer = holder.AddComponent<TimerCountDown>([&](TimerCountDown& countdown) {
    countdown.timerDifficultMode = TimerDifficultMode::UperTime;
    countdown.textTimer = text;
    countdown.asTickTock = ticking;
    countdown.OnCountDownStart.Add([&] { said.push_back("start"); });
    countdown.OnCountDownEnds.Add([&] { said.push_back("end"); });
    countdown.OnCountDownCancel.Add([&] { said.push_back("cancel"); });
  });

  timer.StartCountDown();
  // Starting already takes one frame off, and the text drops the fraction: a little under 90 s
  // reads 01:29.
  EXPECT_EQ(text.Text(), "01:29") << "90 s, less the first frame";
  battle.Run(30);
  EXPECT_NEAR(timer.ActualTime(), 60, 0.1f);
  timer.StopCountDown();
  // The second stop finds nothing running and must not announce another cancel.
  timer.StopCountDown();
  EXPECT_THAT(said, testing::ElementsAre("start", "cancel"));
  EXPECT_FALSE(text.GetObject().IsActiveSelf());

  timer.StartCountDown();
  // This shortens the countdown rather than ending it on the spot: the end is still unheard after
  // 14.5 s and heard by 15.5 s.
  timer.FinishTimerInmediatly();
  battle.Run(14.5f);
  EXPECT_THAT(said, testing::ElementsAre("start", "cancel", "start"));
  battle.Run(1);
  EXPECT_THAT(said, testing::ElementsAre("start", "cancel", "start", "end"));
  // The run goes on past the end, yet the time stays at exactly 0 instead of turning negative.
  EXPECT_EQ(timer.ActualTime(), 0);
}

}  // namespace
}  // namespace varnokast
