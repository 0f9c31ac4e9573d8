#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/battle_ui/hints/hand_indication_controller.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/menu/button_create_building_ui.h"
#include "game/buildings/panel/button_create_new_unit_ui.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/campaign/conversations/conversation.h"
#include "game/campaign/objectives/panel_list_objectives_visible_campaign_stage.h"
#include "game/campaign/tutorial/launcher_main_tutorial.h"
#include "game/campaign/tutorial/main_tutorial_sequence.h"
#include "game/core/scriptable_value.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/minimap/mini_map_navigation.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/localization/localized_text.h"
#include "platform/render/camera.h"
#include "platform/scene/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/pictures.h"
#include "support/stage_story.h"

namespace varnokast {
namespace {

constexpr char kTutorialScene[] = "CampaingStageMainTutorial";

/// What the tutorial switches off for a while, which must all be on again at home.
constexpr const char* kTouchValues[] = {
    "buildings/interface/channels/svButtonCreateNewUnitUICanCreateUnitWithTouch",
    "buildings/interface/channels/svButtonCreateNewUnitUICanCreateUnitWithTouchAndDrag",
    "buildings/interface/channels/svButtonCreateBuildingUICanCreateBuildingWithTouchAndDrag",
    "buildings/interface/channels/svContainerBuildingSelectedUICanShowTechnologiesToResearch",
};

bool Value(const char* id) { return Content::Current().Load<ScriptableValueBool>(id).Value(); }

/// How often one of the tutorial's steps has told that it is done, from now on.
class Step {
 public:
  explicit Step(const std::string& name) : hearer(SceneObject::Create("Hearer" + name)) {
    Content::Current().Load<ScriptableEventEmpty>("campaign/stages/tutorial/" + name).Subscribe({&hearer, [this] {
                                                                                                   ++done;
                                                                                                 }});
  }
  int done = 0;

 private:
  SceneObject& hearer;
};

bool InTutorial() { return Scenes().Find(kTutorialScene) && WaitingStartGame::BattleHasStarted(); }

Vec3 HandAt() { return HandIndicationController::Instance->Position(); }

/// Whether the objective of that text is shown unfolded, to be read.
bool ObjectiveOpen(const char* key) {
  const std::string wanted = LocalizedText(key).Get();
  return std::ranges::any_of(Shown<PanelObjectiveVisibleCampaignStage>(),
                             [&](const Ref<PanelObjectiveVisibleCampaignStage>& row) {
                               const Ref<SceneObject> text = row->GetObject().Find("Description");
                               return text && text->GetComponent<UiText>()->Text() == wanted &&
                                      row->GetComponent<UiRect>()->width.value_or(0) > 400;
                             });
}

/// The building menu's cards that pulse, by what they build.
std::vector<std::string> CardsPulsing() {
  std::vector<std::string> pulsing;
  for (const Ref<ButtonCreateBuildingUI>& card : Shown<ButtonCreateBuildingUI>()) {
    if (!card->GetObject().Find("Highlight")->GetComponent<UiImage>()->IsEnabled()) continue;
    for (const char* kind : {"house", "barracks", "storage"}) {
      if (Content::Current()
              .Load<SOBuildingCreateCost>(fmt::format("empires/revazaroriv/buildings/{}/cost", kind))
              .Id == card->SoBuildingCreateCostId())
        pulsing.emplace_back(kind);
    }
  }
  return pulsing;
}

/// A new player's moves, each made where the tutorial's hand shows it.
class Newcomer {
 public:
  explicit Newcomer(Rig& rig) : rig(rig) {}

  /// What is left of the wood may not pay for another, so the placement may end with the confirmation. With `pulsing`,
  /// the card of that kind must be the one that pulses when the menu opens.
  void Place(const std::string& kind, Vec3 spot, bool pulsing = false) {
    Hand hand(rig);
    const Vec2 card = hand.OpenBuildMenuAt(
        Content::Current().Load<SOBuildingCreateCost>(fmt::format("empires/revazaroriv/buildings/{}/cost", kind)));
    if (pulsing) {
      EXPECT_EQ(CardsPulsing(), std::vector{kind}) << "the card to press pulses";
      EXPECT_TRUE(FindByName("HandPicture")->IsActive()) << "the hand presses the card";
    }
    hand.Tap(card);
    rig.Run(0.6f);
    hand.TapWorld(spot);
    rig.Run(0.6f);
    hand.Press("ConfirmPlacement");
    rig.Run(0.6f);
    if (pulsing) {
      rig.Run(1);
      EXPECT_FALSE(hand.CanReach("CancelPlacement")) << "one " << kind << " asked for, one placed: placing ends";
      EXPECT_FALSE(FindByName("HandPicture")->IsActive()) << "the hand is back in the world";
    }
    if (hand.CanReach("CancelPlacement")) hand.Press("CancelPlacement");
    rig.Run(1);
  }

  void SelectVillager() {
    const Ref<Unit> villager = LocalUnit("units/types/villager");
    Hand(rig).TapAt(villager->Position() + kUp * 0.5f);
    ASSERT_TRUE(UnitsSelection::Instance->HashSetSelectedUnitBattleId().contains(villager->UnitBattleId()));
  }

  /// Taps through a conversation that leaves the battle's interface on the screen.
  void Read() {
    rig.RunUntil([] { return static_cast<bool>(*Conversation::actualConversationTextPopup); }, 10);
    for (int taps = 0; *Conversation::actualConversationTextPopup && taps < 20; ++taps) {
      Hand(rig).Tap(Hand(rig).PixelOf("ConversationTextPopup/Board"));
      rig.Run(0.5f);
    }
  }

  static Ref<Unit> LocalUnit(const std::string& type) {
    const uint8_t id = Content::Current().Load<SOUnitType>(type).id;
    for (const auto& [battleId, unit] : DictionaryUnitsNetworkSyncronized::Instance->AllUnits()) {
      if (unit && unit->IsLocalPlayer() && unit->SoUnitTypeId() == id) return unit;
    }
    return nullptr;
  }

  static std::vector<Ref<Building>> Buildings(const std::string& type, bool local) {
    const uint8_t id = Content::Current().Load<SOBuildingType>(type).id;
    std::vector<Ref<Building>> found;
    for (const auto& [battleId, building] : DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings()) {
      if (building && building->IsLocalPlayer() == local && building->SoBuildingTypeId() == id)
        found.push_back(building);
    }
    return found;
  }

 private:
  Rig& rig;
};

const PlayerResources& Stocks() {
  return *DictionaryConnectionPlayers::Instance->LocalPlayerObjects()->RefPlayerResources;
}

/// From the hand over the valley to the town centre, as a first-timer reads the opening.
void WatchTheOpening(Rig& rig) {
  rig.RunUntil(InTutorial, 60);
  Step intro("seIntroEnds");
  EXPECT_FALSE(IsHomeShown());
  rig.Run(2);
  EXPECT_GT(Camera::Main()->Position().y, 50) << "the camera looks down from high above the town";
  EXPECT_NEAR(HandAt().y, 24, 1) << "the hand presents the valley from the sky";
  EndOpeningConversation(rig, false);
  rig.Run(1.5f);
  EXPECT_TRUE(ObjectiveOpen("story_revazaroriv.tutorial_town_center")) << "the first step is told as the words end";
  rig.RunUntil([&] { return intro.done == 1; }, 20);
  EXPECT_LT(Camera::Main()->Position().y, 40) << "the camera has come down";
}

/// The town centre tapped, its villager ordered, a villager selected: the steps up to the first resource.
void MakeAVillager(Rig& rig, Newcomer& player) {
  Hand hand(rig);
  hand.TapAt(Newcomer::Buildings("buildings/types/town_center", true).at(0)->Position() + kUp);
  rig.Run(0.5f);
  hand.Tap(*Shown<ButtonCreateNewUnitUI>().at(0));
  rig.Run(0.4f);
  player.SelectVillager();
}

/// Food, wood and gold, each where the hand taps it, and Brena's word on building.
void GatherWhereTheHandShows(Rig& rig, Newcomer& player) {
  Hand hand(rig);
  for (const char* resource : {"seFoodGathered", "seWoodGathered", "seGoldGathered"}) {
    Step gathered(resource);
    rig.Run(1);
    const Vec3 target = HandAt();
    if (std::string(resource) != "seFoodGathered") player.SelectVillager();
    const Vec3 cell = GridmapResources::Instance->GetAnyResourceMoreNearToPosition(target, 3).first;
    ASSERT_FALSE(IsZero(cell)) << "the hand taps a resource for " << resource;
    hand.TapAt(cell);
    rig.RunUntil([&] { return gathered.done == 1; }, 90);
  }
  player.Read();
}

/// Taps the barracks and trains three soldiers where the hand presses.
void TrainThreeSoldiers(Rig& rig) {
  Hand hand(rig);
  Step trained("seSoldiersTrained");
  const Ref<Building> barracks = Newcomer::Buildings("buildings/types/barracks", true).at(0);
  rig.Run(1);
  EXPECT_LT(DistanceXZ(HandAt(), barracks->Position()), 3) << "the hand taps the barracks";
  EXPECT_FALSE(FindByName("HandPicture")->IsActive());
  hand.TapAt(barracks->Position() + kUp);
  rig.Run(0.5f);
  ASSERT_FALSE(Shown<ButtonCreateNewUnitUI>().empty()) << "the step comes once the barracks stands";
  EXPECT_TRUE(FindByName("HandPicture")->IsActive()) << "the hand presses the soldier's button";
  for (int press = 0; press < 3; ++press) {
    hand.Tap(*Shown<ButtonCreateNewUnitUI>().at(0));
    rig.Run(0.4f);
  }
  rig.RunUntil([&] { return trained.done == 1; }, 90);
  EXPECT_FALSE(FindByName("HandPicture")->IsActive()) << "the hand is back in the world, over the camp";
}

TEST(Tutorial, TakesANewPlayerFromHisFirstVillagerToHisFirstVictoryByTouchAloneAndThenNeverAgain) {
  Rig rig;
  Runtime& firstRun = LaunchNewGame(rig, "ana");
  AddGraphics();
  WatchTheOpening(rig);
  Newcomer player(rig);
  Hand hand(rig);
  const Ref<Building> townCenter = Newcomer::Buildings("buildings/types/town_center", true).at(0);
  // Within its walls, six metres across, so that a tap where the finger points selects it.
  EXPECT_LT(DistanceXZ(HandAt(), townCenter->Position()), 3) << "the hand taps the town centre";
  // Only the town centre's selection sends the hand to the villager's button.
  FindByName("Intro")->GetComponent<MainTutorialSequence>()->SetIndexSequence(1);
  rig.Run(1);
  EXPECT_FALSE(FindByName("HandPicture")->IsActive());

  // Out of turn: a villager sent to the berries and the hammer's button, which is not taught yet, move nothing on.
  Step townCenterSelected("seTownCenterSelected");
  player.SelectVillager();
  const Vec3 berries = GridmapResources::Instance->GetNatureResourceTypeNearToPosition(townCenter->Position(), 40,
                                                                                       NatureResourceType::Food);
  hand.TapAt(berries);
  EXPECT_FALSE(hand.CanReach("BuildToggle"));
  EXPECT_EQ(townCenterSelected.done, 0);

  Step villagerOrdered("seVillagerOrdered");
  hand.TapAt(HandAt());
  ASSERT_EQ(townCenterSelected.done, 1) << "a tap where the hand points selects the town centre";
  rig.Run(0.5f);
  const Ref<ButtonCreateNewUnitUI> villagerButton = Shown<ButtonCreateNewUnitUI>().at(0);
  EXPECT_TRUE(FindByName("HandPicture")->IsActive()) << "the hand shows over the interface";
  const int food = Stocks().FoodQuantity();
  for (int press = 0; press < 3; ++press) {
    hand.Tap(*villagerButton);
    rig.Run(0.4f);
  }
  EXPECT_EQ(villagerOrdered.done, 1);
  EXPECT_EQ(Stocks().FoodQuantity(), food - 50) << "one villager, and the button is quiet until the barracks";
  EXPECT_FALSE(FindByName("HandPicture")->IsActive()) << "the hand is back in the world";

  // The villager that the hand taps, beside the town centre's rally flag, is selected by the tap, not the flag moved.
  Step villagerSelected("seVillagerSelected");
  rig.Run(1);
  EXPECT_TRUE(BuildingsSelection::Instance->ListSelectedBuildingBattleId().empty()) << "the town centre is let go";
  Ref<Unit> pointed;
  for (const auto& [battleId, unit] : DictionaryUnitsNetworkSyncronized::Instance->AllUnits()) {
    if (unit && unit->IsLocalPlayer() &&
        (!pointed || DistanceXZ(unit->Position(), HandAt()) < DistanceXZ(pointed->Position(), HandAt())))
      pointed = unit;
  }
  ASSERT_TRUE(pointed);
  EXPECT_LT(DistanceXZ(HandAt(), pointed->Position()), 12);
  hand.TapAt(pointed->Position() + kUp * 0.5f);
  ASSERT_EQ(villagerSelected.done, 1);

  GatherWhereTheHandShows(rig, player);

  // A house and a barracks where the hand draws them, and which the camera shows once Brena has spoken.
  EXPECT_TRUE(hand.CanReach("BuildToggle"));
  rig.Run(1);
  EXPECT_LT(DistanceXZ(CameraMovement::Instance->Position(), HandAt()), 8) << "the camera is over the place to build";
  for (const auto& [kind, step] : {std::pair("house", "seHouseBuilt"), {"barracks", "seBarracksBuilt"}}) {
    Step built(step);
    rig.Run(1);
    const Vec3 place = Vec3(HandAt().x, 0, HandAt().z);
    hand.LookAt(place);
    player.Place(kind, place, true);
    if (std::string(kind) == "barracks") EXPECT_EQ(built.done, 0) << "a site is not yet a barracks to train in";
    rig.RunUntil([&] { return built.done == 1; }, 120);
  }

  TrainThreeSoldiers(rig);
  player.Read();

  // The army on the camp that the hand shows.
  Step destroyed("seCampDestroyed");
  const std::vector<Ref<Building>> huts = Newcomer::Buildings("buildings/types/house", false);
  ASSERT_EQ(huts.size(), 2u);
  EXPECT_LT(DistanceXZ(HandAt(), huts[0]->Position()), 8);
  for (const Ref<Building>& hut : huts) {
    if (hut != huts.front()) EXPECT_LT(DistanceXZ(HandAt(), hut->Position()), 3) << "the hand goes on to the hut left";
    hand.Press("ButtonSelectAllUnitBattleBehaviour");
    rig.Run(0.4f);
    hand.TapAt(hut->Position() + kUp);
    rig.RunUntil([&] { return !hut; }, 120);
  }
  ASSERT_EQ(destroyed.done, 1);
  player.Read();
  EXPECT_EQ(hand.TextOf("PanelBattleWinnerCampaing/Message"),
            LocalizedText("campaign_stage.tutorial_victory_message").Get());
  hand.Press("PanelBattleWinnerCampaing/Leave");

  // Home, to choose an empire, and with everything switched on again.
  rig.RunUntil([] { return Scenes().Find("LobbyScene") && FindByName("PanelListEmpires")->IsActive(); }, 30);
  EXPECT_TRUE(LauncherMainTutorial::MainTutorialFinished());
  for (const char* value : kTouchValues) EXPECT_TRUE(Value(value)) << value;
  rig.Stop(firstRun);

  LaunchNewGame(rig, "ana");
  WaitForHome(rig);
  rig.Run(2);
  EXPECT_FALSE(Scenes().Find("BattlePreparationLoad"));
  EXPECT_FALSE(Scenes().Find(kTutorialScene));
}

TEST(Tutorial, AStepThatThePlayerHasDoneBeforeItsTurnIsDoneAsSoonAsItComes) {
  Rig rig;
  LaunchNewGame(rig);
  WatchTheOpening(rig);
  Newcomer player(rig);
  Hand hand(rig);
  MakeAVillager(rig, player);
  GatherWhereTheHandShows(rig, player);

  // The barracks first, where the hand draws the house, and then the house where it would have drawn the barracks.
  Step house("seHouseBuilt");
  Step barracks("seBarracksBuilt");
  rig.Run(1);
  const Vec3 drawn = Vec3(HandAt().x, 0, HandAt().z);
  hand.LookAt(drawn);
  player.Place("barracks", drawn);
  rig.Run(2);
  EXPECT_EQ(house.done, 0);
  const Vec3 next = HandIndicationController::Instance->arrayWrapperHandIndicationPosition.at(7).position;
  hand.LookAt(Vec3(next.x, 0, next.z));
  player.Place("house", Vec3(next.x, 0, next.z));
  rig.RunUntil([&] { return house.done == 1; }, 60);
  rig.RunUntil([&] { return barracks.done == 1; }, 120);
  // The barracks placed before its turn counts once it stands.
  EXPECT_EQ(Newcomer::Buildings("buildings/types/barracks", true).size(), 1u);

  // A hut that falls before the army is told to march is one fewer to raze.
  const std::vector<Ref<Building>> huts = Newcomer::Buildings("buildings/types/house", false);
  ASSERT_EQ(huts.size(), 2u);
  huts[0]->RemoveHealthPoints(INT16_MAX);
  rig.Run(2);
  ASSERT_FALSE(huts[0]);
  Step destroyed("seCampDestroyed");
  TrainThreeSoldiers(rig);
  player.Read();
  rig.Run(1);
  EXPECT_LT(DistanceXZ(HandAt(), huts[1]->Position()), 3) << "the hand goes straight to the hut left";
  hand.Press("ButtonSelectAllUnitBattleBehaviour");
  rig.Run(0.4f);
  hand.TapAt(huts[1]->Position() + kUp);
  rig.RunUntil([&] { return destroyed.done == 1; }, 120);
  ASSERT_EQ(destroyed.done, 1);
  player.Read();
  EXPECT_TRUE(hand.CanReach("PanelBattleWinnerCampaing/Leave"));
}

bool IsBright(Color color) { return std::min({color.r, color.g, color.b}) > 0.8f; }

TEST(Tutorial, TheHandPointsAtTheVillagersButtonWithoutHidingItsPriceAndStaysUnderTheLeaveQuestion) {
  Rig rig;
  LaunchNewGame(rig);
  AddGraphics();
  rig.RunUntil(InTutorial, 60);
  Step intro("seIntroEnds");
  EndOpeningConversation(rig, true);
  rig.Run(1.5f);
  Hand(rig).TapWorld(Newcomer::Buildings("buildings/types/town_center", true).at(0)->Position() + kUp);
  rig.RunUntil([&] { return intro.done == 1; }, 20);
  rig.Run(2);
  ASSERT_TRUE(FindByName("HandPicture")->IsActive());
  const Ref<ButtonCreateNewUnitUI> button = Shown<ButtonCreateNewUnitUI>().at(0);
  const Rect screen{{0, 0}, {1280, 720}};
  const Rect hand = FindByName("HandPicture")->GetComponent<UiRect>()->ScreenRect().Intersection(screen);
  const Rect price = button->GetObject().Find("Prices")->GetComponent<UiRect>()->ScreenRect();
  const Rect whole = button->GetComponent<UiRect>()->ScreenRect();
  // Through the whole of its press, the finger touches the button and the glove stays off it: its price looks the same
  // with the hand as without it, and the most of the button too.
  float mostHidden = 0;
  for (int look = 0; look < 8; ++look) {
    const Image with = Screenshot(rig, look == 0 ? "tutorial-hand-price" : "");
    const Ref<UiImage> picture = FindByName("HandPicture")->GetComponent<UiImage>();
    picture->SetEnabled(false);
    const Image without = Screenshot(rig);
    picture->SetEnabled(true);
    const auto hidden = [&](const Rect& area) {
      int changed = 0;
      for (int y = int(area.min.y); y < int(area.max.y); ++y) {
        for (int x = int(area.min.x); x < int(area.max.x); ++x) changed += with.At({x, y}) != without.At({x, y});
      }
      return float(changed) / (area.Size().x * area.Size().y);
    };
    EXPECT_EQ(hidden(price), 0) << "look " << look;
    mostHidden = std::max(mostHidden, hidden(whole));
    rig.Run(0.25f);
  }
  EXPECT_GT(mostHidden, 0) << "the finger touches the button";
  EXPECT_LT(mostHidden, 0.15f) << "the glove hides the button";
  const Image before = Screenshot(rig);
  ASSERT_GT(ShareOf(before, IsBright, hand), 0.05f) << "the hand is drawn";

  Hand(rig).Press("PlayerSide/Surrender");
  rig.Run(1);
  const Image asked = Screenshot(rig, "tutorial-hand-leave");
  EXPECT_EQ(ShareOf(asked, IsBright, hand), 0) << "the question's veil darkens the hand too";
}

TEST(Tutorial, LeftFromTheFlagOrLostGoesHomeWithNothingSwitchedOffAndDoesNotComeBack) {
  for (const bool leave : {true, false}) {
    SCOPED_TRACE(leave ? "left from the flag" : "lost with the town centre");
    Rig rig;
    Runtime& firstRun = LaunchNewGame(rig);
    rig.RunUntil(InTutorial, 60);
    Step intro("seIntroEnds");
    // In a hurry: the opening skipped and the town centre tapped while the camera is still high above it. The hand
    // goes to the villager's button as soon as the camera is down.
    EndOpeningConversation(rig, true);
    rig.Run(1.5f);
    EXPECT_TRUE(ObjectiveOpen("story_revazaroriv.tutorial_town_center"));
    Hand(rig).TapWorld(Newcomer::Buildings("buildings/types/town_center", true).at(0)->Position() + kUp);
    rig.Run(0.5f);
    ASSERT_EQ(intro.done, 0);
    rig.RunUntil([&] { return intro.done == 1; }, 20);
    rig.Step(2);
    EXPECT_TRUE(FindByName("HandPicture")->IsActive());
    // Left where the villager's button has just gone quiet.
    Hand(rig).Tap(*Shown<ButtonCreateNewUnitUI>().at(0));
    rig.Run(0.5f);
    ASSERT_FALSE(Value(kTouchValues[0]));
    if (leave) {
      Hand(rig).Press("PlayerSide/Surrender");
      EXPECT_EQ(Hand(rig).TextOf("PanelConfirmation/Message"), LocalizedText("battle.surrenderMainTutorial").Get());
      Hand(rig).Press("PanelConfirmation/Accept");
    } else {
      // In the tutorial the flag's surrender is the leave above, and nothing there can fight: the town centre falls
      // by the server's hand, and the rest is the player's taps.
      Newcomer::Buildings("buildings/types/town_center", true).at(0)->RemoveHealthPoints(INT16_MAX);
      rig.RunUntil([&] { return Hand(rig).CanReach("PanelBattleLoserCampaing/Leave"); }, 15);
      Hand(rig).Press("PanelBattleLoserCampaing/Leave");
    }
    rig.RunUntil([] { return Scenes().Find("LobbyScene") && FindByName("PanelListEmpires")->IsActive(); }, 30);
    EXPECT_TRUE(LauncherMainTutorial::MainTutorialFinished());
    for (const char* value : kTouchValues) EXPECT_TRUE(Value(value)) << value;
    rig.Stop(firstRun);

    LaunchNewGame(rig);
    WaitForHome(rig);
    rig.Run(2);
    EXPECT_FALSE(Scenes().Find(kTutorialScene));
  }
}

}  // namespace
}  // namespace varnokast
