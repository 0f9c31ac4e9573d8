#include <gmock/gmock.h>

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/panel/button_create_new_unit_ui.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/campaign/data/dictionary_so_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/map/stage_point_scroll_map.h"
#include "game/campaign/map_screen/container_mission_tier_selection.h"
#include "game/shell/loading/panel_loading.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/entity/unit.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/minimap/mini_map_navigation.h"
#include "platform/online/client/authentication.h"
#include "platform/physics/collider.h"
#include "platform/scene/preferences.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/border_plan.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

SOCampaing& FirstCampaign() { return (*DictionarySOCampaing::Instance)[0]; }

/// From the home screen to the map of the first campaign, by touch.
void OpenFirstCampaignMap(Rig& rig) {
  Hand hand(rig);
  hand.Press("Play");
  hand.Press("Campaign");
  rig.Run(0.5f);
  FindByName("CampaignCards")->Child(2).name = "ComingCampaign";
  EXPECT_FALSE(FindByName("ComingCampaign/OpenScrollMap")->IsActive()) << "it cannot be opened yet";
  hand.Press("ComingCampaign/Closed");
  const std::string notYet = LocalizedText("campaign.not_available_yet").Get();
  EXPECT_THAT(hand.TextOf("PanelInformation/Message"), testing::StartsWith(notYet.substr(0, notYet.find('<'))));
  hand.Press("PanelInformation/Accept");
  FindByName("CampaignCards")->Child(0).name = "FirstCampaign";
  hand.Press("FirstCampaign/OpenScrollMap");
  rig.RunUntil([] { return FindByName("Stage1") && FindByName("Nature") && FindByName("Nature")->IsActive(); });
  rig.Run(2.5f);
}

/// Taps the stage's point on the map.
void TapStage(Rig& rig, const std::string& point) {
  Hand hand(rig);
  hand.TapWorld(FindByName(point)->Position());
  rig.RunUntil([] { return FindByName("PanelStageDescription")->IsActive(); });
  rig.Run(0.5f);
}

/// Starts the stage selected on the map at a tier and skips its opening conversation, by touch.
void PlayTier(Rig& rig, const std::string& tier) {
  Hand(rig).Press(tier);
  rig.RunUntil(WaitingStartGame::BattleHasStarted, 60);
  Hand(rig).Press("Skip");
  rig.Run(2);
}

/// Leaves the stage's end panel by touch and waits for the rewards at home.
void LeaveForHome(Rig& rig, const std::string& leave) {
  Hand(rig).Press(leave);
  rig.RunUntil([] {
    return Scenes().Find("LobbyScene") && FindByName("PanelRewardsFromBattle") &&
           FindByName("PanelRewardsFromBattle")->IsActive();
  });
  rig.RunUntil([] { return !PanelLoading::Instance->GetObject().IsActive(); });
  rig.Run(1);
  // The map stands alone: the home screen's menus stay closed under it.
  EXPECT_FALSE(FindByName("PanelHome")->IsActive());
}

/// The first stage's orders as a player gives them on the screen, with the camera brought by the minimap to each place
/// before the finger.
class TouchOrders : public BorderOrders {
 public:
  explicit TouchOrders(Rig& rig) : rig(rig) {}

  void Gather(const std::vector<Ref<Unit>>& villagers, Vec2 resource) override {
    for (const Ref<Unit>& villager : villagers) {
      Select(villager);
      Hand(rig).TapAt(FromXZ(resource));
    }
  }

  void Build(const std::string& kind, Vec2 place, const std::vector<Ref<Unit>>& builders) override {
    Hand(rig).LookAt(FromXZ(place));
    Hand(rig).Place(Content::Current().Load<SOBuildingCreateCost>("empires/revazaroriv/buildings/" + kind + "/cost"),
                    FromXZ(place));
    for (const Ref<Unit>& builder : builders) {
      Select(builder);
      Hand(rig).TapAt(FromXZ(place));
    }
  }

  void Train(const Ref<Building>& building, const std::string& kind) override {
    ASSERT_EQ(kind, "swordsman") << "the first of the barracks' buttons";
    const std::vector<uint16_t>& selected = BuildingsSelection::Instance->ListSelectedBuildingBattleId();
    if (selected != std::vector{building->BuildingBattleId()}) {
      Hand(rig).TapAt(building->Position() + kUp);
      ASSERT_EQ(selected, std::vector{building->BuildingBattleId()}) << "a tap on the barracks selects it";
    }
    Hand(rig).Tap(*Shown<ButtonCreateNewUnitUI>().at(0));
    rig.Run(0.4f);
  }

  /// The hamlet lies under the fog until the army comes near: it gathers by the town centre first.
  void Attack(const std::vector<Ref<Unit>>& army, const Ref<Building>& target) override {
    const Vec3 town = army.front()->Position();
    const Vec3 camp = target->Position() + Normalized(town - target->Position()) * 10.0f;
    SelectArmy(army.size());
    Hand(rig).TapAt(camp);
    // All together, or the first to come fall one by one to the town centre's arrows.
    rig.RunUntil(
        [&] {
          return std::ranges::all_of(
              army, [&](const Ref<Unit>& unit) { return !unit || Distance(unit->Position(), camp) < 9; });
        },
        200);
    SelectArmy(0);
    Hand(rig).TapAt(target->Position() + kUp);
  }

 private:
  /// With its button; `count` of them, unless 0.
  void SelectArmy(size_t count) {
    Hand(rig).Press("ButtonSelectAllUnitBattleBehaviour");
    rig.Run(0.4f);
    if (count) EXPECT_EQ(UnitsSelection::Instance->HashSetSelectedUnitBattleId().size(), count);
  }

  void Select(const Ref<Unit>& unit) {
    Hand(rig).TapAt(unit->Position() + kUp * 0.5f);
    EXPECT_TRUE(UnitsSelection::Instance->HashSetSelectedUnitBattleId().contains(unit->UnitBattleId()))
        << "a tap on a villager selects it";
  }

  Rig& rig;
};

TEST(Journey, TheFirstStageIsEnteredFromHomeLostAndWonAndItsProgressOutlivesARestartAndAWipedCache) {
  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  Runtime& firstRun = LaunchGame(rig, "ana");
  WaitForHome(rig);
  OpenFirstCampaignMap(rig);
  // The empires open over the map, which none of their taps reaches, and close back onto it.
  Hand(rig).Press("ChooseEmpire");
  rig.Run(0.6f);
  EXPECT_FALSE(Hand(rig).CanReach("ChooseEmpire"));
  Hand(rig).Press("LeaveEmpires");
  rig.Run(0.6f);
  EXPECT_FALSE(FindByName("PanelListEmpires")->IsActive() || FindByName("PanelListCampaings")->IsActive());
  EXPECT_TRUE(Hand(rig).CanReach("ChooseEmpire"));
  // Campaigns are assets, which outlast the home scene.
  const SOCampaing& legion = FirstCampaign();
  EXPECT_FALSE(FindByName("Stage2")->GetComponent<StagePointScrollMap>()->Stage()->HaveAllRequeriments());

  TapStage(rig, "Stage1");
  EXPECT_EQ(Hand(rig).TextOf("MissionName"), legion.arraySoCampaingStages[0]->StageName());
  Hand(rig).Press("Tier2");
  EXPECT_EQ(Hand(rig).TextOf("PanelInformation/Message"),
            "Primero debes terminar la mision con el tier " + LocalizedText("campaign.tier_1").Get());
  Hand(rig).Press("PanelInformation/Accept");
  EXPECT_EQ(FindByName("Objectives")->Children().size(),
            1 + legion.arraySoCampaingStages[0]->arraySoObjectivesCampaingStage.size());
  PlayTier(rig, "Tier1");
  EXPECT_EQ(PlayerDataFromLobby::Instance->battleModeSelected, BattleMode::BattleCampaign);
  EXPECT_TRUE(Scenes().Find(legion.arraySoCampaingStages[0]->sceneNameCampaingStage));

  // Lost by surrendering.
  Hand(rig).Press("PlayerSide/Surrender");
  Hand(rig).Press("PanelConfirmation/Accept");
  LeaveForHome(rig, "PanelBattleLoserCampaing/Leave");
  const std::string player = Authentication::Current().PlayerId();
  EXPECT_TRUE(FindByName("PanelScrollMapView")->IsActive());
  EXPECT_FALSE(legion.arraySoCampaingStages[0]->PlayerHaveAnyDifficultTierCompleted());
  EXPECT_EQ(Hand(rig).TextOf("Earned/Coins/Amount"), "0");
  Hand(rig).Press("Claim");
  rig.Run(4);
  EXPECT_EQ(services->balances.Of(player, kSoftCurrencyId), 0);

  // Won by playing it: the map is open again, centred on the stage just played.
  rig.Run(2.5f);
  TapStage(rig, "Stage1");
  PlayTier(rig, "Tier1");
  rig.frameSeconds = 0.1f;
  TouchOrders orders(rig);
  WinBorder(rig, orders);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  rig.frameSeconds = 1.0f / 30;
  const Reward paid = services->configuration.campaigns.at(0).stages.at(0).tiers.at(1);
  LeaveForHome(rig, "PanelBattleWinnerCampaing/Leave");
  EXPECT_EQ(Hand(rig).TextOf("Earned/Coins/Amount"), std::to_string(paid.softCurrency));
  rig.RunUntil([&] { return services->balances.Of(player, kSoftCurrencyId) == paid.softCurrency; });
  EXPECT_TRUE(legion.arraySoCampaingStages[0]->arrayDifficultTiersConfiguration[1].doneByPlayer);
  EXPECT_TRUE(legion.arraySoCampaingStages[1]->HaveAllRequeriments());
  Hand(rig).Press("Claim");
  rig.Run(4);
  rig.Stop(firstRun);

  const auto expectProgress = [&] {
    WaitForHome(rig);
    const SOCampaing& campaign = FirstCampaign();
    EXPECT_TRUE(campaign.arraySoCampaingStages[0]->arrayDifficultTiersConfiguration[1].doneByPlayer);
    EXPECT_FALSE(campaign.arraySoCampaingStages[0]->arrayDifficultTiersConfiguration[0].doneByPlayer);
    OpenFirstCampaignMap(rig);
    TapStage(rig, "Stage2");
    EXPECT_EQ(Hand(rig).TextOf("MissionName"), campaign.arraySoCampaingStages[1]->StageName());
  };
  Runtime& secondRun = LaunchGame(rig, "ana");
  expectProgress();
  EXPECT_EQ(Prefs().GetInt("LoadDataCampaignFromCloudCode", 1), 0);
  Prefs().DeleteAll();
  rig.Stop(secondRun);

  LaunchGame(rig, "ana");
  expectProgress();
  EXPECT_EQ(Prefs().GetInt("LoadDataCampaignFromCloudCode", 1), 0);
  EXPECT_EQ(services->balances.Of(player, kSoftCurrencyId), paid.softCurrency);

  // A tier won again earns experience only, and is neither reported nor paid again.
  const int reports = services.CallsTo("DoneDifficultTierCampaignStage");
  rig.Run(2.5f);
  TapStage(rig, "Stage1");
  PlayTier(rig, "Tier1");
  Content::Current().Load<ScriptableEventEmpty>("modes/stages/channels/sePlayerWinCampaingLevel").ExecuteEvent();
  LeaveForHome(rig, "PanelBattleWinnerCampaing/Leave");
  EXPECT_EQ(Hand(rig).TextOf("Earned/Coins/Amount"), "0");
  EXPECT_EQ(Hand(rig).TextOf("Earned/Experience/Amount"), std::to_string(paid.experience));
  rig.Run(3);
  EXPECT_EQ(services.CallsTo("DoneDifficultTierCampaignStage"), reports);
  EXPECT_EQ(services->balances.Of(player, kSoftCurrencyId), paid.softCurrency);
}

TEST(CampaignScreens, AMapThatIsLeftGoesAndTheNextStandsAlone) {
  Rig rig;
  LaunchGame(rig);
  WaitForHome(rig);
  OpenFirstCampaignMap(rig);
  const auto maps = [] { return FindByName("MapView/Maps")->Children().size(); };
  EXPECT_EQ(maps(), 1u);
  Hand hand(rig);
  hand.Press("LeaveMap");
  rig.Run(1.5f);
  EXPECT_EQ(maps(), 0u) << "the first campaign's map is gone";
  FindByName("CampaignCards")->Child(1).name = "SecondCampaign";
  hand.Press("SecondCampaign/OpenScrollMap");
  rig.Run(3);
  ASSERT_EQ(maps(), 1u);
  EXPECT_EQ(FindByName("Stage1")->GetComponent<StagePointScrollMap>()->Stage(),
            DictionarySOCampaing::Instance->ArraySoCampaing().at(1)->arraySoCampaingStages.at(0));
}

TEST(CampaignScreens, TheMapShowsWhatIsWonOpensOnlyOpenStagesAndLetsGoOfTheSelection) {
  Rig rig;
  LaunchGame(rig);
  WaitForHome(rig);
  SOCampaing& legion = FirstCampaign();
  legion.arraySoCampaingStages[0]->arrayDifficultTiersConfiguration[0].doneByPlayer = true;
  OpenFirstCampaignMap(rig);
  // The banners of the won tiers have come up by now.
  EXPECT_TRUE(FindByName("Stage1/Banners/Tier0")->IsActive());
  EXPECT_NEAR(FindByName("Stage1/Banners/Tier0")->LocalScale().x, 0.09f, 0.01f);
  EXPECT_FALSE(FindByName("Stage1/Banners/Tier1")->IsActive());
  EXPECT_FALSE(FindByName("Stage2/Banners/Tier0")->IsActive());
  // Each stage is named over its point, open or not, once the camera has come to rest.
  Hand hand(rig);
  rig.Run(2);
  std::vector<std::string> names;
  for (SceneObject* label : FindByName("StageNames")->Children()) {
    if (label->IsActive()) names.push_back(label->GetComponent<UiText>()->Text());
  }
  EXPECT_THAT(names, testing::Contains(legion.arraySoCampaingStages[0]->StageName()));
  EXPECT_THAT(names, testing::Contains(legion.arraySoCampaingStages[1]->StageName())) << "a stage still locked";
  const Ref<StagePointScrollMap> stage2 = FindByName("Stage2")->GetComponent<StagePointScrollMap>();
  const Vec2 point = hand.PixelOf(stage2->Position());
  for (SceneObject* label : FindByName("StageNames")->Children()) {
    if (label->GetComponent<UiText>()->Text() != stage2->Stage()->StageName()) continue;
    const Rect named = label->GetComponent<UiRect>()->ScreenRect();
    EXPECT_LT(std::abs(named.Center().x - point.x), 24) << "above its point";
    EXPECT_GT(named.min.y, point.y);
  }

  const Ref<SceneObject> description = FindByName("PanelStageDescription");
  hand.TapWorld(FindByName("Stage3")->Position());
  rig.Run(0.5f);
  EXPECT_FALSE(description->IsActive()) << "the third stage needs the second";
  EXPECT_FALSE(PlayerDataFromLobby::Instance->soCampaingStageSelected);

  TapStage(rig, "Stage1");
  EXPECT_TRUE(FindByName("Tier0/Check")->IsActive());
  EXPECT_TRUE(FindByName("Tier0/Connector")->IsActive());
  EXPECT_FALSE(FindByName("Tier1/Check")->IsActive());
  EXPECT_FALSE(FindByName("Tier1/Connector")->IsActive());
  EXPECT_FALSE(FindByName("Tier2")->GetComponent<ContainerMissionTierSelection>()->TierAvaibleToPlay());
  // A finger held on the board lets go of the stage.
  const Vec2 ground = hand.PixelOf(FindByName("Stage1")->Position() + Vec3(0, 0, -0.15f));
  hand.Down(ground);
  rig.Run(1);
  EXPECT_FALSE(PlayerDataFromLobby::Instance->soCampaingStageSelected);
  rig.Run(0.5f);
  EXPECT_FALSE(description->IsActive());
  hand.Up(ground);

  // Back from the map with a stage described closes both, and the list comes back once.
  TapStage(rig, "Stage2");
  hand.Press("LeaveMap");
  rig.Run(1);
  EXPECT_FALSE(description->IsActive());
  EXPECT_FALSE(FindByName("PanelScrollMapView")->IsActive());
  EXPECT_TRUE(FindByName("PanelListCampaings")->IsActive());
  hand.Press("LeaveCampaigns");
  hand.Press("Campaign");
  rig.Run(0.5f);
  EXPECT_EQ(FindByName("CampaignCards")->Children().size(), DictionarySOCampaing::Instance->ArraySoCampaing().size());
}

// On either campaign's map as it opens, before any zoom, each stage's point is a target that a finger finds: its tap
// area is well over the smallest control of the interface across.
TEST(CampaignScreens, EachStagePointIsWideEnoughToTapAsTheMapOpens) {
  constexpr float kWidest = 72;  ///< pixels of a 1280 by 720 screen, half as much again as the smallest control
  Rig rig;
  LaunchGame(rig);
  WaitForHome(rig);
  OpenFirstCampaignMap(rig);
  Hand hand(rig);
  for (const int campaign : {0, 1}) {
    if (campaign == 1) {
      hand.Press("LeaveMap");
      rig.Run(1.5f);
      FindByName("CampaignCards")->Child(1).name = "SecondCampaign";
      hand.Press("SecondCampaign/OpenScrollMap");
      rig.Run(3);
    }
    const std::vector<Ref<StagePointScrollMap>> points = FindAllByType<StagePointScrollMap>();
    ASSERT_FALSE(points.empty());
    for (const Ref<StagePointScrollMap>& point : points) {
      const Ref<SphereCollider> area = point->GetComponent<SphereCollider>();
      const float radius = area->Radius() * point->GetObject().WorldScale().x;
      const Vec3 middle = point->Position();
      const float across = Distance(hand.PixelOf(middle - kRight * radius), hand.PixelOf(middle + kRight * radius));
      EXPECT_GE(across, kWidest) << point->GetObject().Path() << " of campaign " << campaign;
    }
  }
}

TEST(CampaignScreens, FitInBothLanguagesOnNarrowAndWideScreens) {
  ForEachScreenShape([](Rig& rig, const InspectScreen& inspect) {
    WaitForHome(rig);
    Hand(rig).Press("Play");
    Hand(rig).Press("Campaign");
    rig.Run(0.5f);
    inspect("campaigns");
    Hand(rig).Press("LeaveCampaigns");
    Hand(rig).Press("PanelSelectPlayMode/Back");
    OpenFirstCampaignMap(rig);
    inspect("campaign_map");
    TapStage(rig, "Stage1");
    inspect("campaign_stage");
  });
}

}  // namespace
}  // namespace varnokast
