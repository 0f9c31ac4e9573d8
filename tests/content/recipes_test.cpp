/*
 * Lays example content over the shipped content and tries it in a running game, so that an example
 * which no longer loads, trains, takes its number or wins is noticed. Each test builds its library
 * with ShippedContentWith(ExampleFiles(...)), starts a runtime on it and only then asks Faults(),
 * which reads whatever content is current. That answer is asserted to be empty, because the later
 * steps load entries by path and rely on them. The unit and campaign tests give their orders
 * through Rpc calls and let battle time pass between them.
 */
#include <fstream>

#include "content/checks.h"
#include "content/map_survey.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/campaign/data/so_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/map/scroll_map_campaing.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/villagers/unit_villager.h"
#include "game/world/map/dictionary_so_nature_map_data.h"
#include "services/configuration/services_configuration.h"
#include "support/armies.h"
#include "support/battle.h"
#include "support/stage_battle.h"
#include "support/stage_story.h"

namespace varnokast {
namespace {

// Each recipe of docs/recipes.md done for real: its example, kept in tests/content/examples, laid over the shipped
// content and held to what the recipe promises.
class Recipes : public ContentTest {};

/// What loading and the game's own rules find wrong with the current runtime's content.
std::vector<std::string> Faults() {
  std::vector<std::string> faults = Content::Current().CheckEverything();
  // The two rule checks run only over content that loaded without faults, so a loading fault is
  // reported by itself.
  if (faults.empty()) {
    for (const auto& check : {TypeIdsGivenTwice, EmpireListsAtFault}) std::ranges::copy(check(), back_inserter(faults));
  }
  return faults;
}

// A unit of one empire, trained at a building of that empire, with a house for room, and out as its first
// generation: the Revazaroriv halberdier at the temple that both empires share, and the Zovezivuzir ghoul at their own
// crystal, which trained nothing before.
TEST_F(Recipes, AUnitOfOneEmpire) {
  struct Example {
    std::string kind;
    uint8_t empire;
    std::string building;
  };
  // Indexed by the empire's number, so 1 - empire names the other: for the halberdier, 0 is
  // revazaroriv and 1 is zovezivuzir, which must not have him.
  const std::string kEmpires[] = {"revazaroriv", "zovezivuzir"};
  for (const Example& example : {Example{"halberdier", 0, "temple"}, Example{"ghoul", 1, "crystal"}}) {
    SCOPED_TRACE(example.kind);
    const std::string& empire = kEmpires[example.empire];
    const std::shared_ptr<ContentLibrary> content = ShippedContentWith(ExampleFiles(example.kind));
    // The example's empire sits in seat 0, so player 0 trains in both examples. The cast is needed
    // because 1 - empire is an int, which would narrow inside the braces.
    TestBattle battle({.empires = {example.empire, static_cast<uint8_t>(1 - example.empire)}, .content = content});
    // Called for its effect: the server's runtime becomes the current one, which Faults() and
    // Content::Current() then read.
    battle.Server();
    ASSERT_THAT(Faults(), testing::IsEmpty());
    EXPECT_FALSE(content->Has("empires/" + kEmpires[1 - example.empire] + "/units/" + example.kind));

    const auto building = [&](const std::string& kind) -> const SOBuildingCreateCost& {
      return Content::Current().Load<SOBuildingCreateCost>("empires/" + empire + "/buildings/" + kind + "/cost");
    };
    RaiseBuilding(building("house"), 0, {60, 0, 60});
    const Ref<Building> trainer = RaiseBuilding(building(example.building), 0, {70, 0, 70});
    battle.Run(1);
    const std::string unit = "empires/" + empire + "/units/" + example.kind;
    const auto& cost = Content::Current().Load<SOUnitCreateCost>(unit + "/cost");
    trainer->RefBuildingQueuesHandle()->RpcAddUnitCreateCostToQueue(cost.Id);
    const auto& first = Content::Current().Load<SOUnitBattle>(unit + "/first");
    // The addresses are compared, so a unit counts only if its battle data is the very object
    // loaded as the first generation. The wait has five seconds to spare: a unit that takes 20 may
    // appear until 25.
    battle.RunUntil(
        [&] {
          return std::ranges::any_of(
              DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(battle.Login(0)),
              [&](const Ref<Unit>& unit) { return &unit->SoUnitBattle() == &first; });
        },
        cost.timeToCreate + 5);
  }
}

TEST_F(Recipes, AMapForTwoPlayers) {
  Rig rig(ShippedContentWith(ExampleFiles("two_hills")));
  rig.Start();
  ASSERT_THAT(Faults(), testing::IsEmpty());
  // The registry is reached through its static Instance, so the catalogues are created before it
  // is first used.
  Instantiate(Content::Current().Load<SceneObject>("world/catalogues"));
  const DictionarySoNatureMapData& registry = *DictionarySoNatureMapData::Instance;

  // The last of the maps for two, numbered after them, so that those after it move one on.
  auto& map = Content::Current().Load<SONatureMapData>("world/maps/two_hills");
  ASSERT_EQ(registry.arraySoNatureMapFor2Players.back(), Ref<SONatureMapData>(map));
  // Ids count from 0 with the maps for two first: if this were the fifth of them, its id would be
  // 4. Looking that id up must lead back to this same map.
  EXPECT_EQ(map.id, registry.arraySoNatureMapFor2Players.size() - 1);
  EXPECT_EQ(registry.GetSoNatureMapFromId(map.id), Ref<SONatureMapData>(map));
  EXPECT_EQ(map.QuantityPlayers(), 2);
  EXPECT_THAT(SeatFaults(map), testing::IsEmpty());
}

// Holds the stage to its data first, then plays it. The inner block ends the rig before the battle
// begins, while the files and the library outlive it because both halves use them.
TEST_F(Recipes, AThirdZovezivuzirStage) {
  const std::map<std::string, std::string> files = ExampleFiles("trial");
  const std::shared_ptr<ContentLibrary> content = ShippedContentWith(files);
  {
    Rig rig(content);
    rig.Start();
    ASSERT_THAT(Faults(), testing::IsEmpty());
    const auto& campaign = Content::Current().Load<SOCampaing>("campaign/zovezivuzir/campaign");
    ASSERT_EQ(campaign.arraySoCampaingStages.size(), 3u);
    const SOCampaingStage& stage = *campaign.arraySoCampaingStages.back();
    EXPECT_EQ(stage.ContentId(), "campaign/zovezivuzir/stage_3");
    ASSERT_EQ(stage.arrayDifficultTiersConfiguration.size(), 3u);
    EXPECT_EQ(campaign.prefabScrollMapCampaing->GetObject().Find("Points")->Children().size(), 3u);

    // The services pay what its tiers promise.
    std::ofstream(rig.Folder() + "/services.yaml") << files.at("services.yaml");
    // The stream that wrote the configuration was a temporary, closed at the end of its statement,
    // so the text is complete before it is read here.
    const ServicesConfiguration services = ServicesConfiguration::Load(rig.Folder() + "/services.yaml");
    // Both indices count from 0, so this is the third stage of the second campaign. The sizes are
    // compared next because the loop uses one index for both lists.
    const std::vector<Reward>& paid = services.campaigns.at(1).stages.at(2).tiers;
    ASSERT_EQ(paid.size(), stage.arrayRewardTiersConfiguration.size());
    for (size_t tier = 0; tier < paid.size(); ++tier) {
      EXPECT_EQ(paid[tier].experience, stage.arrayRewardTiersConfiguration[tier].xp) << tier;
      EXPECT_EQ(paid[tier].softCurrency, stage.arrayRewardTiersConfiguration[tier].softCurrencyQuantity) << tier;
    }
  }

  // Won on its lowest tier as the waking is: an army raised beside the crypt, then the village burnt.
  StageBattle battle({.empires = {1, 1, 0},
                      .teams = {0, 0, 1},
                      .map = "world/maps/campaign/trial",
                      .stageScene = "StageZovezivuzirTrial",
                      .content = content});
  EndOpeningConversation(battle, true);
  // A count and not a flag, so that the assertion below also fails if the event is raised twice.
  int raised = 0;
  SceneObject& hearer = SceneObject::Create("Hearer");
  Content::Current()
      .Load<ScriptableEventEmpty>("campaign/zovezivuzir/story/trial/seArmyRaised")
      .Subscribe({&hearer, [&raised] { ++raised; }});
  const std::vector<Ref<Unit>> villagers = UnitsInSeat(0, "villager");
  // A spearman is ordered only when food and wood both suffice, so the villagers are split between
  // two places: of five, 0 and 1 go to (52, 20), and 2 to 4 to (24, 58).
  for (size_t index = 0; index < villagers.size(); ++index) {
    villagers[index].As<UnitVillager>()->RpcSetPositionToMoveToResource(index < 2 ? Vec2(52, 20) : Vec2(24, 58));
  }
  const auto& spearman = Content::Current().Load<SOUnitCreateCost>("empires/zovezivuzir/units/spearman/cost");
  const PlayerResources& stocks = *battle.Player(0).RefPlayerResources;
  // Orders one spearman if both stocks cover his cost, an exact match included, and otherwise does
  // nothing. The stocks are held by reference, so each call sees those of its moment.
  const auto train = [&] {
    if (stocks.FoodQuantity() >= spearman.foodCost && stocks.WoodQuantity() >= spearman.woodCost)
      BuildingInSeat(0, "barracks")->RefBuildingQueuesHandle()->RpcAddUnitCreateCostToQueue(spearman.Id);
  };
  // At most 100 rounds of four seconds, left as soon as the event is heard.
  for (int second = 0; raised == 0 && second < 400; second += 4) {
    train();
    battle.Run(4);
  }
  ASSERT_EQ(raised, 1) << "six soldiers stand";
  // Seat 2 is the only one in team 1, so its town center is the village to burn.
  const Ref<Building> village = BuildingInSeat(2, "town_center");
  // The soldiers are listed anew each round, so those trained since the last one are sent too. The
  // village is tested first because its position and id are read inside.
  for (int second = 0; village && !StageBattle::Decided() && second < 600; second += 4) {
    for (const Ref<Unit>& unit : UnitsInSeat(0, "soldiers"))
      unit->RpcSetPositionToAttackBuildings(XZ(village->Position()), {village->BuildingBattleId()});
    train();
    battle.Run(4);
  }
  ASSERT_TRUE(StageBattle::Decided());
  // That the battle is decided does not say who won, so the victory is read separately, a second
  // later.
  battle.Run(1);
  EXPECT_TRUE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);
}

}  // namespace
}  // namespace varnokast
