/*
 * Plays one campaign stage twice on a simulated battle: once to victory through Rpc orders, once
 * to defeat through presses on the surrender buttons. In the first test WinBorder drives
 * RemoteOrders, which turns its orders into Rpc calls, while callbacks on the stage's event
 * channels append to local vectors that are compared once the battle is over. The stage asset has
 * to be altered between the battle's construction and Join. The second test keeps a too-full town
 * on the display while the defeat plays out, then follows the way back to the lobby.
 */
#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/battle_ui/hud/resources_ui.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/economy/player_population.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/objectives/panel_list_objectives_visible_campaign_stage.h"
#include "game/campaign/outcome/battle_winner_campaing.h"
#include "game/modes/outcome/end_panels.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/villagers/unit_villager.h"
#include "game/world/camera/camera_movement.h"
#include "platform/localization/localized_text.h"
#include "platform/net/network_server.h"
#include "platform/ui/ui_text.h"
#include "support/armies.h"
#include "support/battle.h"
#include "support/border_plan.h"
#include "support/expect_log.h"
#include "support/hand.h"
#include "support/pictures.h"
#include "support/stage_story.h"

namespace varnokast {
namespace {

BattleOptions Border() { return {.map = "world/maps/campaign/border", .stageScene = "StageRevazarorivBorder"}; }

/// Saved only where VARNOKAST_SCREENSHOTS names a folder.
void Look(TestBattle& battle, Vec3 place, const std::string& name) {
  // Leaving before the camera moves means that a run without pictures spends no battle time here;
  // with pictures, the battle is half a second older after each look.
  if (!std::getenv("VARNOKAST_SCREENSHOTS")) return;
  CameraMovement::Instance->SetCameraPositionInmediatly(place);
  battle.Run(0.5f);
  Screenshot(battle, name);
}

/// A player of the first stage who gives only the orders that a phone sends for its own units and buildings.
class RemoteOrders : public BorderOrders {
 public:
  explicit RemoteOrders(TestBattle& battle) : battle(battle) {}

  void Gather(const std::vector<Ref<Unit>>& villagers, Vec2 resource) override {
    // The villagers must still exist: unlike Attack, this passes over no empty references.
    for (const Ref<Unit>& villager : villagers) villager.As<UnitVillager>()->RpcSetPositionToMoveToResource(resource);
  }

  void Build(const std::string& kind, Vec2 place, const std::vector<Ref<Unit>>& builders) override {
    // The kind is a folder name within this empire's buildings, and of the loaded cost the call
    // carries just the Id.
    const auto& cost = Content::Current().Load<SOBuildingCreateCost>("empires/revazaroriv/buildings/" + kind + "/cost");
    // The place travels as two whole bytes, so 42.7 becomes 42 and both coordinates must lie
    // within 0 to 255. The builders below receive the place uncut.
    battle.Player(0).RefBuildingCreation->RpcCreateTemplateBaseToBuilding(cost.Id, static_cast<uint8_t>(place.x),
                                                                          static_cast<uint8_t>(place.y));
    for (const Ref<Unit>& builder : builders)
      builder.As<UnitVillager>()->RpcSetPositionToBuildBuildingClientSide(place);
  }

  void Train(const Ref<Building>& building, const std::string& kind) override {
    const auto& cost = Content::Current().Load<SOUnitCreateCost>("empires/revazaroriv/units/" + kind + "/cost");
    building->RefBuildingQueuesHandle()->RpcAddUnitCreateCostToQueue(cost.Id);
  }

  void Attack(const std::vector<Ref<Unit>>& army, const Ref<Building>& target) override {
    // One list holding just the target serves the whole army. The target is read without a check,
    // so it must still stand when the order is given.
    std::vector<uint16_t> ids{target->BuildingBattleId()};
    for (const Ref<Unit>& unit : army) {
      // A unit may have fallen since the army was picked; its reference is then empty and is
      // passed over.
      if (unit) unit->RpcSetPositionToAttackBuildings(XZ(target->Position()), ids);
    }
  }

 private:
  TestBattle& battle;
};

TEST(BorderStage, RaisesBothSidesAndIsWonByAPlayersOrders) {
  BattleOptions options = Border();
  // The test joins the player and starts the battle itself, which leaves room to change the stage
  // first.
  options.start = false;
  options.graphics = true;
  TestBattle battle(options);
  SOCampaingStage& stage = *PlayerDataFromLobby::Instance->soCampaingStageSelected;
  // A single tier replaces whatever the stage had. Its 0.75 turns the enemy's four guards into 4 x
  // 0.75 = 3, the number expected of player 1 below.
  stage.arrayDifficultTiersConfiguration = {{.unitsCreationMultiplier = 0.75f, .timerCountDownMultiplier = 1.3f}};
  // The objectives come from the real stage's asset, so their panel rows carry the story keys that
  // the lookup below searches for.
  stage.arraySoObjectivesCampaingStage =
      Content::Current().Load<SOCampaingStage>("campaign/revazaroriv/stage_1").arraySoObjectivesCampaingStage;
  battle.Join(0);
  battle.RunToStart();
  // Set after the start, so joining and starting still run at the default frame length.
  battle.frameSeconds = 0.1f;
  std::vector<std::string> steps;
  // The channels outlive the test; the hearer goes with its runtime.
  SceneObject& hearer = SceneObject::Create("Steps");
  for (const std::string step : {"seFoodAndWoodGathered", "seBarracksBuilt", "seLegionariesTrained", "seWavesHeld",
                                 "seEnemyTownCenterDestroyed"}) {
    // The name is captured by value because the loop's string is gone by the time the channel
    // fires. All these callbacks share one vector, so it records the order across channels.
    Content::Current().Load<ScriptableEventEmpty>("campaign/stages/border/" + step).Subscribe({&hearer, [&steps, step] {
                                                                                                 steps.push_back(step);
                                                                                               }});
  }
  battle.Run(2);
  ASSERT_THAT(UnitsInSeat(0, "villager"), testing::SizeIs(5)) << "the town centre's four and the marker's";
  ASSERT_THAT(UnitsInSeat(0, "hero"), testing::SizeIs(1));
  ASSERT_THAT(DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(battle.Login(1)),
              testing::SizeIs(4));
  EXPECT_EQ(DictionaryUnitsNetworkSyncronized::Instance->GetQuantityUnitsFromPlayer(1), 3)
      << "three of the four guards";
  EndOpeningConversation(battle, true);
  // The objectives that count show their figures so far.
  const auto shown = [](const std::string& objective) {
    for (const Ref<PanelObjectiveVisibleCampaignStage>& row : FindAllByType<PanelObjectiveVisibleCampaignStage>()) {
      if (row->soObjectiveCampaingStage->localizedObjectiveDescription.Key() == "story_revazaroriv.border_" + objective)
        return row->textObjectiveDescription->Text();
    }
    return std::string("no such objective");
  };
  EXPECT_EQ(shown("gather"), "Reúne comida (0/260) y madera (0/260)");
  std::vector<std::string> counted;
  // The text is read inside the callback, so it is what the player sees at the moment the step
  // completes. Training is subscribed before gathering, yet gathering is expected first below: the
  // order comes from play, not from subscription.
  Content::Current()
      .Load<ScriptableEventEmpty>("campaign/stages/border/seLegionariesTrained")
      .Subscribe({&hearer, [&] { counted.push_back(shown("train")); }});
  Content::Current()
      .Load<ScriptableEventEmpty>("campaign/stages/border/seFoodAndWoodGathered")
      .Subscribe({&hearer, [&] { counted.push_back(shown("gather")); }});
  Look(battle, {42, 0, 38}, "border_town");
  Look(battle, {120, 0, 120}, "border_hamlet");

  RemoteOrders orders(battle);
  WinBorder(battle, orders, [&](Vec3 place, const std::string& name) { Look(battle, place, name); });
  // A fatal assertion inside a helper returns from that helper alone, so without this check the
  // test would go on to judge a half-played battle.
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // The match is exact, so a channel that fires twice, or out of turn, fails here as a missing one
  // does.
  EXPECT_THAT(steps, testing::ElementsAre("seFoodAndWoodGathered", "seBarracksBuilt", "seLegionariesTrained",
                                          "seWavesHeld", "seEnemyTownCenterDestroyed"));
  EXPECT_THAT(counted, testing::ElementsAre("Reúne comida (260/260) y madera (260/260)", "Entrena legionarios (5/5)"));
  EXPECT_TRUE(PanelBattleWinnerCampaing::Instance->IsOpening() || PanelBattleWinnerCampaing::Instance->IsOpen());
  EXPECT_TRUE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);
  battle.Run(2);
  EXPECT_FALSE(NetworkServer::Current().IsStarted()) << "the phone's server closes a second later";
}

TEST(BorderStage, IsLostBySurrenderingByTouch) {
  TestBattle battle(Border());
  EndOpeningConversation(battle, false);
  // The phone's own battle closes as it should, which the log tells as such and not as a connection lost.
  const AllowLog ended("The connection to the server has ended");
  const ExpectLog closed("The battle that this game hosted has closed");
  Hand hand(battle);
  hand.Press("PlayerSide/Surrender");
  hand.Press("PanelConfirmation/Accept");
  // The falling town may leave more people than room, but a beaten player is not told to build houses.
  const std::string houses = LocalizedText("hud.build_more_houses").Get();
  bool reminded = false;
  // Both figures are written again before each step, so 8 people against room for 5 stays on
  // display whatever the battle itself reports. One frame with the reminder open is enough to
  // fail, and the panel's text is read only while it is open.
  for (int frame = 0; frame < 340; ++frame, battle.Step()) {
    ResourcesUI::Instance->UpdateCurrentPopulationOnUI(8);
    ResourcesUI::Instance->UpdateMaxPopulationOnUI(5);
    reminded |= PanelTextMessageToPlayer::Instance->IsOpen() && hand.TextOf("PanelTextMessageToPlayer") == houses;
  }
  EXPECT_FALSE(reminded);
  EXPECT_TRUE(PanelBattleLoserCampaing::Instance->IsOpen());
  EXPECT_FALSE(PanelBattleLoserOnline::Instance->IsOpen()) << "one defeat, the stage's";
  EXPECT_EQ(PanelBattleLoserCampaing::Instance->DefeatRason(), LocalizedText("campaign_stage.defeat_message").Get())
      << "a surrender, not the fall of the town centre that it brings";
  EXPECT_TRUE(PlayerDataFromBattleCampaing::Instance->comeFromCampaingBattle);
  EXPECT_FALSE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);
  // The battle's made-up campaign has no map for the home screen to open again.
  const AllowLog mapless("has no map");
  hand.Press("PanelBattleLoserCampaing/Leave");
  battle.RunUntil([] { return static_cast<bool>(Scenes().Find("LobbyScene")); }, 10);
  // Checked after the lobby has loaded, so the whole closing of the battle is covered.
  EXPECT_THAT(ended.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace varnokast
