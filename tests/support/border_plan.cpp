/*
 * Plays the stage through by orders alone and checks that it ends in a win. The plan runs in one
 * straight line: gather until the stage's event is raised, build, train, hold, then march. Each
 * step waits on simulated time in the rig, since its orders need what the step before brought in.
 * A failed ASSERT returns from the plan at once, so the later steps are not played.
 */
#include "support/border_plan.h"

#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/economy/player_population.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/economy/resource_amounts.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/core/scriptable_event.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "support/armies.h"
#include "support/stage_battle.h"

namespace varnokast {
namespace {

// The berries and the wood by the town, a free spot for the barracks beside it, and the gold on the way to the hamlet.
constexpr Vec2 kFood{16, 40};
constexpr Vec2 kWood{28, 18};
constexpr Vec2 kBarracks{50, 26};
constexpr Vec2 kGold{60, 44};
constexpr size_t kLegion = 5;
constexpr int kMostOrdered = 8;

}  // namespace

void WinBorder(Rig& rig, BorderOrders& orders, const std::function<void(Vec3, const std::string&)>& look) {
  const auto picture = [&](Vec3 place, const std::string& name) {
    if (look) look(place, name);
  };
  const PlayerObjects& player = TestBattle::Player(0);
  const PlayerResources& stocks = *player.RefPlayerResources;
  const ResourceAmounts price =
      PriceOf(Content::Current().Load<SOUnitCreateCost>("empires/revazaroriv/units/swordsman/cost"));
  // Asks the stock as it is at the moment of the call, and wants the whole price covered.
  const auto canPay = [&] { return stocks.HaveThisQuantityOfEachResource(price); };
  // The channel outlives the plan; the hearer goes with its runtime.
  const auto gathered = std::make_shared<bool>(false);
  // Subscribed before the first order, so that the event cannot be raised unheard. The flag is
  // shared because the lambda may still be held after this function has returned.
  Content::Current()
      .Load<ScriptableEventEmpty>("campaign/stages/border/seFoodAndWoodGathered")
      .Subscribe({&SceneObject::Create("FoodAndWoodGathered"), [gathered] { *gathered = true; }});

  const std::vector<Ref<Unit>> villagers = UnitsInSeat(0, "villager");
  ASSERT_GE(villagers.size(), 5u) << "the town centre's four and the marker's";
  orders.Gather({villagers[0], villagers[1], villagers[2]}, kFood);
  orders.Gather({villagers[3], villagers[4]}, kWood);
  rig.RunUntil([&] { return *gathered; }, 200);
  // Two leave the food for the site. The third stays on it, and the last two stay on the wood.
  orders.Build("barracks", kBarracks, {villagers[0], villagers[1]});
  rig.RunUntil(
      [&] {
        // Looked up anew at each check, because the reference is empty until the site exists.
        const Ref<Building> barracks = BuildingInSeat(0, "barracks");
        return barracks && barracks->ConstructionBuildingFinished();
      },
      200);
  orders.Gather({villagers[0], villagers[1]}, kGold);
  const Ref<Building> barracks = BuildingInSeat(0, "barracks");
  const double start = rig.Now();
  // Counts the swordsmen alive, not those ordered, so one that falls is replaced. At most one is
  // ordered in each round of five seconds, and eight orders leave three to spare for a legion of
  // five.
  for (int trained = 0; UnitsInSeat(0, "swordsman").size() < kLegion; rig.Run(5)) {
    if (trained < kMostOrdered && canPay()) {
      orders.Train(barracks, "swordsman");
      ++trained;
    }
    ASSERT_LT(rig.Now() - start, 900) << "the legion took too long: " << stocks.FoodQuantity() << " food, "
                                      << stocks.GoldQuantity() << " gold, " << trained << " ordered, result taken "
                                      << StageBattle::Decided() << ", population "
                                      << int(player.RefPlayerPopulation->CurrentPopulationQuantity()) << "/"
                                      << int(player.RefPlayerPopulation->MaxPopulationQuantityLimited()) << ", pending "
                                      << barracks->RefBuildingQueuesHandle()->PendingUnits().size();
  }

  // The waves come to the town; the legion grows and holds it with the hero.
  for (int second = 0; second < 240; second += 5) {
    if (canPay()) orders.Train(barracks, "swordsman");
    rig.Run(5);
    // Taken after that round's run, so 65 seconds into the defence.
    if (second == 60) picture({48, 0, 40}, "border_wave");
  }
  picture({48, 0, 36}, "border_legion");
  // Listed after the waves, so that it holds the survivors and the late recruits.
  std::vector<Ref<Unit>> army = UnitsInSeat(0, "swordsman");
  army.push_back(UnitsInSeat(0, "hero").at(0));
  // Were the stage decided already, the wait after the attack would end at once and prove nothing.
  ASSERT_FALSE(StageBattle::Decided()) << "the town stands";

  const Ref<Building> hamlet = BuildingInSeat(1, "town_center");
  ASSERT_TRUE(hamlet);
  orders.Attack(army, hamlet);
  // Ends on a defeat as well as on a win; the two checks at the end tell them apart.
  rig.RunUntil(StageBattle::Decided, 400);
  picture({120, 0, 122}, "border_won");
  EXPECT_FALSE(hamlet);
  EXPECT_TRUE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);
}

}  // namespace varnokast
