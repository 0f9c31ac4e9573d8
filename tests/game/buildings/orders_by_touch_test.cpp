/*
 * Plays a battle through a simulated hand on the first player's phone and checks what his taps,
 * holds and drags order from his buildings. The fixture brings a battle to the point where he
 * looks at his town centre with known stocks, and the tests then act through the hand, let time
 * run and compare the phone's state with the server's. The singletons and players belong to
 * whichever side was made current last, so code that calls battle.Server() has to go back with
 * battle.Phone() before the hand or the interface is used again. Orders and their results need
 * time to travel, which is why nearly each step is followed by a short run.
 */
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/players/player_send_commands_to_server_manager.h"
#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/battle_ui/local_battle.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/market/building_market.h"
#include "game/buildings/market/market_trade.h"
#include "game/buildings/menu/button_create_building_ui.h"
#include "game/buildings/menu/panel_building_creation_cost_description.h"
#include "game/buildings/panel/button_create_new_unit_ui.h"
#include "game/buildings/panel/button_market_ui.h"
#include "game/buildings/panel/button_research_technology_ui.h"
#include "game/buildings/placement/build_system.h"
#include "game/buildings/placement/building_template_bounds.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/queue_displays/queue_items_above.h"
#include "game/buildings/queue_displays/queue_list_items.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/modes/outcome/end_panels.h"
#include "game/progression/tech_tree/so_tech_tree_item.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/view/unit_visual_upgrades_controller.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/map/dictionary_so_nature_map_data.h"
#include "platform/render/camera.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/interface.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "support/armies.h"
#include "support/battle.h"
#include "support/hand.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

/// The first player, looking at his town centre: in a duel on a dedicated server, or in a battle that his phone hosts.
class OrdersByTouch : public testing::TestWithParam<BattleMode> {
 protected:
  // Leaves the phone current, the camera on the town centre and 2000 of each resource in stock.
  // The order counts: the town centre must exist before it is looked up, and the phone must be
  // current by then, so that townCenter refers to the phone's copy and not the server's.
  OrdersByTouch() {
    if (GetParam() != BattleMode::BattleCampaign) {
      // The places where these tests build are free on this map, with the town centres where this draw puts them.
      battle.Server();
      DictionarySoNatureMapData& maps = *DictionarySoNatureMapData::Instance;
      // With a single map in the list, the choice of map cannot vary. The list and the seed are
      // both set before anyone joins, because the spots used by the tests are offsets from the
      // town centre that this start produces.
      maps.arraySoNatureMapFor2Players = {Content::Current().Load<SONatureMapData>("world/maps/oasis")};
      Rng().Seed(5);
      battle.Join(0);
      battle.Join(1);
      battle.RunToStart();
    }
    battle.Run(2);
    if (GetParam() == BattleMode::BattleCampaign) {
      // As a stage's script would place it.
      RaiseBuilding(Cost("town_center"), 0, {80, 0, 80});
      battle.Run(1);
    }
    battle.Phone();
    townCenter = DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(battle.Login(0)).at(0);
    home = townCenter->Position();
    CameraMovement::Instance->SetCameraPositionInmediatly(home);
    hand.emplace(battle);
    Grant({2000, 2000, 2000});
  }

  // The kind is a folder name: "house" loads empires/revazaroriv/buildings/house/cost.
  static SOBuildingCreateCost& Cost(const std::string& kind) {
    return Content::Current().Load<SOBuildingCreateCost>("empires/revazaroriv/buildings/" + kind + "/cost");
  }

  Vec2 OpenMenuAt(const std::string& kind) { return hand->OpenBuildMenuAt(Cost(kind)); }

  // Sets the stocks rather than adding to them, by first consuming all that is there. After the
  // constructor's 2000 of each, Grant({0, 1000, 0}) leaves no wood, 1000 gold and no food. The
  // amounts come in the order wood, gold, food. The change is made on the server, and the half
  // second at the end lets it reach the phone.
  void Grant(ResourceAmounts stocks) {
    battle.Server();
    PlayerResources& resources = *battle.Player(0).RefPlayerResources;
    resources.ConsumeQuantityOfEachResource(resources.Stocks());
    resources.AddResourcesQuantity(stocks);
    battle.Phone();
    battle.Run(0.5f);
  }

  /// Also checks that the phone's copy agrees with the server.
  ResourceAmounts Stocks() {
    // Gives orders already tapped time to reach the server and their cost time to come back, so a
    // test can call this straight after a tap. A mismatch is recorded without stopping the test,
    // and the server's figures are returned.
    battle.Run(0.5f);
    battle.Server();
    const ResourceAmounts stocks = battle.Player(0).RefPlayerResources->Stocks();
    battle.Phone();
    EXPECT_EQ(battle.Player(0).RefPlayerResources->Stocks(), stocks);
    return stocks;
  }

  // Raises a building for the first player on the server, at an offset from his town centre. Only
  // the id is carried across to the phone, where it finds the phone's own object in that side's
  // dictionary; returning the server's object would make the tests look at the wrong side.
  Ref<Building> Erect(const std::string& kind, Vec3 offset) {
    battle.Server();
    const uint16_t id = RaiseBuilding(Cost(kind), 0, home + offset)->BuildingBattleId();
    battle.Phone();
    battle.Run(0.5f);
    return (*DictionaryBuildingsNetworkSyncronized::Instance)[id];
  }

  // Adds to the selection and does not replace it, so several calls select several buildings. A
  // test that wants a new selection calls DeselectAllBuildings first.
  void Select(const Building& building) {
    BuildingsSelection::Instance->AddSelectableBuilding(building.BuildingBattleId());
    battle.Run(0.5f);
  }

  // Only the campaign starts by itself here; for a duel the constructor first fixes the map and
  // seed, then joins both players and starts it. Setting the environment variable to anything,
  // even an empty value, turns graphics on.
  TestBattle battle{{.mode = GetParam(),
                     .graphics = std::getenv("VARNOKAST_SCREENSHOTS") != nullptr,
                     .start = GetParam() == BattleMode::BattleCampaign}};
  // Optional because it can only be made once the battle is running with the phone current.
  // Declared after the battle, it is also destroyed before it.
  std::optional<Hand> hand;
  Ref<Building> townCenter;
  Vec3 home;
};

// A tap on the rally button asks where, and moves nothing yet; the next tap on the ground puts the rally point there,
// for the server too, and keeps the building selected.
TEST_P(OrdersByTouch, TheRallyButtonSendsTheRallyPointToTheNextTappedSpot) {
  Select(*townCenter);
  const Vec3 before = townCenter->PositionToSpawn();
  hand->Press("RallyFlag");
  battle.Run(0.5f);
  EXPECT_EQ(townCenter->PositionToSpawn(), before);

  const Vec3 spot = home + Vec3(-9, 0, 7);
  hand->TapWorld(spot);
  battle.Run(0.5f);
  // Only X and Z are compared, so a difference in height between the tapped point and the rally
  // point does not matter.
  EXPECT_LT(Distance(XZ(townCenter->PositionToSpawn()), XZ(spot)), 0.5f);
  EXPECT_TRUE(BuildingsSelection::Instance->ThereIsAnyBuildingSelected());
  battle.Server();
  EXPECT_LT(Distance(XZ(townCenter->PositionToSpawn()), XZ(spot)), 0.5f);
  battle.Phone();

  // Unarmed, a tap on the ground is an ordinary tap.
  hand->TapWorld(home + Vec3(9, 0, 7));
  battle.Run(0.5f);
  EXPECT_LT(Distance(XZ(townCenter->PositionToSpawn()), XZ(spot)), 0.5f);
}

// The stocks cover exactly two houses, so the wood left tells how many were paid for: two prices
// after the blocked attempt, none after the two good ones.
TEST_P(OrdersByTouch, PlacesHousesUntilTheWoodRunsOutAndNeverOnABlockedSpot) {
  const ResourceAmounts price = PriceOf(Cost("house"));
  // The product is an int and is narrowed to the 16 bits of a stock. Gold and food are zero, so
  // the test holds only while a house costs nothing but wood.
  Grant({Wrap<int16_t>(2 * price.wood), 0, 0});
  hand->Tap(OpenMenuAt("house"));
  battle.Run(0.6f);
  hand->Tap(hand->PixelOf("ConfirmPlacement"));
  EXPECT_EQ(Stocks().wood, 2 * price.wood) << "the ghost stands on the town centre";
  EXPECT_EQ(hand->TextOf("PanelTextMessageToPlayer"), LocalizedText("building_orders.placement_blocked").Get())
      << "the red ghost says why";

  // The ghost stays after the first house because there is wood for another, which the assertion
  // at the top of the second pass relies on. After the second house the wood is gone and so is the
  // ghost.
  for (const float side : {-7.0f, 7.0f}) {
    ASSERT_TRUE(BuildSystem::Instance->HasTemplate());
    hand->TapWorld(home + Vec3(side + 0.5f, 0, 6.5f));
    battle.Run(0.6f);
    hand->Press("ConfirmPlacement");
  }
  EXPECT_EQ(Stocks().wood, 0);
  EXPECT_FALSE(BuildSystem::Instance->HasTemplate());
  EXPECT_EQ(battle.Player(0).RefBuildingCreation->GetQuantityBuildedOfBuildingCreateCostFromId(Cost("house").Id), 2);
}

// The menu opened again while a ghost waits keeps its buttons clear of the ghost's confirm and cancel buttons.
TEST_P(OrdersByTouch, TheConfirmButtonsOfAPlacementLeaveTheMenuClear) {
  hand->Tap(OpenMenuAt("house"));
  battle.Run(0.6f);
  ASSERT_TRUE(BuildSystem::Instance->HasTemplate());
  hand->Press("BuildToggle");
  battle.Run(0.6f);
  const std::vector<Ref<ButtonCreateBuildingUI>> buttons = Shown<ButtonCreateBuildingUI>();
  // Without any button the loops below would check nothing and still pass.
  ASSERT_FALSE(buttons.empty());
  for (const std::string answer : {"ConfirmPlacement", "CancelPlacement"}) {
    const Rect placed = FindByName(answer)->GetComponent<UiRect>()->ScreenRect();
    for (const Ref<ButtonCreateBuildingUI>& button : buttons) {
      EXPECT_TRUE(placed.Intersection(button->GetComponent<UiRect>()->ScreenRect()).Empty()) << answer;
    }
  }
  if (std::getenv("VARNOKAST_SCREENSHOTS")) Screenshot(battle, "placement_with_menu");
}

TEST_P(OrdersByTouch, CancelsASiteForItsPriceAndBuildsAndRepairsTheNextOne) {
  // Places one house through the menu. With cancel set, the new site is given up at once through
  // its own button. The ghost outlives a placement while the player can pay for more, so it is
  // dismissed at the end and the next call starts without one.
  const auto place = [&](Vec3 spot, bool cancel) {
    hand->Tap(OpenMenuAt("house"));
    battle.Run(0.6f);
    hand->TapWorld(spot + Vec3(0.5f, 0, 0.5f));
    battle.Run(0.6f);
    hand->Press("ConfirmPlacement");
    battle.Run(0.6f);
    if (cancel) hand->Press("CancelSite");
    hand->Press("CancelPlacement");
  };
  const ResourceAmounts before = Stocks();
  const ResourceAmounts price = PriceOf(Cost("house"));
  // What the stocks must be once a single house has been paid for, worked out from the figures
  // before any placement.
  const ResourceAmounts paid{Wrap<int16_t>(before.wood - price.wood), Wrap<int16_t>(before.gold - price.gold),
                             Wrap<int16_t>(before.food - price.food)};
  // With no villager to send, the site waits.
  battle.Server();
  for (const Ref<Unit>& unit : DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(battle.Login(0)))
    unit->RefHealthPointsComponent().TakeDamage(INT16_MAX);
  battle.Phone();
  battle.Run(3);
  const Vec3 spot = home + Vec3(-7, 0, 6);
  place(spot, true);
  // Nothing had been built on the site, and the whole price comes back.
  EXPECT_EQ(Stocks(), before);

  battle.Server();
  SpawnUnit("villager", 0, XZ(home + Vec3(-6, 0, -6)));
  battle.Phone();
  battle.Run(1);
  // Uses the same spot as the cancelled site, so it also shows that the cancelled one no longer
  // blocks the ground.
  place(spot, false);
  EXPECT_EQ(Stocks(), paid);
  // Looks the house up afresh at each call, in the dictionary of the side that is current: the
  // server's house when it is damaged below, the phone's when it is tapped. It returns an empty
  // reference while there is none, which the wait below tests before using it.
  const auto house = [&]() -> Ref<Building> {
    for (const Ref<Building>& building :
         DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(battle.Login(0))) {
      if (building->BuildingCreateCostId() == Cost("house").Id) return building;
    }
    return {};
  };
  battle.RunUntil([&] { return house() && house()->ConstructionBuildingFinished(); }, 120);
  // The price was taken at placement, and the building work adds nothing to it.
  EXPECT_EQ(Stocks(), paid);

  battle.Server();
  house()->RemoveHealthPoints(300);
  battle.Phone();
  battle.Run(0.5f);
  hand->TapWorld(house()->Position() + kUp);
  battle.Run(0.6f);
  hand->Press("Repair");
  battle.RunUntil([&] { return !house()->BuildingNeedsReparation(); }, 60);
  // Repairing is paid for in wood. Only the direction is checked, not the amount.
  EXPECT_LT(Stocks().wood, paid.wood);
}

TEST_P(OrdersByTouch, APlayerWhoCanNoLongerOrderLosesHisPlacementAndSelection) {
  hand->Tap(OpenMenuAt("house"));
  battle.Run(0.6f);
  ASSERT_TRUE(BuildSystem::Instance->HasTemplate());
  // A ghost and a selection now exist together, so one change of status has to clear both.
  Select(*townCenter);
  battle.Server();
  battle.Player(0).RefPlayerSendCommandsToServerManager->SetCanSendDataStatus(false);
  battle.Phone();
  battle.Run(1);
  EXPECT_FALSE(BuildSystem::Instance->HasTemplate());
  EXPECT_FALSE(BuildingsSelection::Instance->ThereIsAnyBuildingSelected());
}

TEST_P(OrdersByTouch, AHoldDescribesABuildingAndADragCarriesItOut) {
  const Vec2 button = OpenMenuAt("house");
  // Held for 0.6 seconds, the button shows the description; letting go closes it and must not
  // count as a tap, so no ghost may appear.
  hand->Down(button);
  battle.Run(0.6f);
  EXPECT_TRUE(PanelBuildingCreationCostDescription::Instance->IsOpen());
  hand->Up(button);
  battle.Run(0.4f);
  EXPECT_FALSE(PanelBuildingCreationCostDescription::Instance->IsOpen());
  EXPECT_FALSE(BuildSystem::Instance->HasTemplate());

  const Vec3 spot = home + Vec3(8, 0, 2);
  hand->Drag(button, hand->PixelOf(spot + Vec3(0.5f, 0, 0.5f)));
  battle.Run(1);
  // The drag ends half a unit off in X and Z, and the ghost's centre still has to be exactly on
  // the spot: released at home + (8.5, 0, 2.5), it stands at home + (8, 0, 2). The other
  // placements aim with the same half unit.
  EXPECT_EQ(FindByType<BuildingTemplateBounds>()->BoundTemplate().center, spot);
  hand->Press("CancelPlacement");
  EXPECT_FALSE(BuildSystem::Instance->HasTemplate());
}

TEST_P(OrdersByTouch, TheMenuOffersABuildingForAsLongAsItsTechnologyIsResearched) {
  // Makes the phone current again, since research leaves the server current, and waits for the
  // change to arrive. A missing tower button throws instead of returning false, so it cannot pass
  // for a button that is merely disabled.
  const auto usable = [&] {
    battle.Phone();
    battle.Run(0.5f);
    for (const auto& button : FindAllByType<ButtonCreateBuildingUI>()) {
      if (button->SoBuildingCreateCostId() == Cost("tower").Id)
        return button->GetComponent<UiButton>()->IsInteractable();
    }
    throw std::runtime_error("the menu has no tower");
  };
  const auto research = [&](bool researched) {
    battle.Server();
    DictionaryTechnologiesPlayer& technologies = *battle.Player(0).RefDictionaryTechnologiesPlayer;
    // The first technology in the tower's list of requirements is the one switched on and off.
    const uint16_t town = Cost("tower").arraySoTechnologiesRequerimentToBuild.at(0)->Id;
    researched ? technologies.RpcSetTechnologyResearched(town) : technologies.RpcSetTechnologyUnResearched(town);
  };
  hand->Press("BuildToggle");
  EXPECT_FALSE(usable());
  research(true);
  EXPECT_TRUE(usable());
  research(false);
  EXPECT_FALSE(usable()) << "a zone that is lost takes its technology back";
}

TEST_P(OrdersByTouch, ProducesUnitsAndRefundsThoseThatAreCancelled) {
  // The first entry of this list has to match the first unit button in the panel, because the
  // button is tapped by position and the food is checked against this cost.
  const SOUnitCreateCost& villager = *townCenter->soBuilding->arraySoUnitCreateCostThatCanCreate.at(0);
  const auto units = [] { return DictionaryUnitsNetworkSyncronized::Instance->GetQuantityUnitsFromPlayer(0); };
  const int before = units();
  hand->TapWorld(home + kUp);
  battle.Run(0.6f);
  // Four orders are paid for at once. At 50 food each, for example, the stock would go from 2000
  // to 1800, then to 1850 when one is cancelled, and to 1950 when all are, because the unit under
  // way is neither stopped nor refunded.
  for (int order = 0; order < 4; ++order) hand->Tap(*Shown<ButtonCreateNewUnitUI>().at(0));
  EXPECT_EQ(Stocks().food, 2000 - 4 * villager.foodCost);
  EXPECT_EQ(hand->TextOf("CancelOne"), "4");
  EXPECT_THAT(LayoutFaults(), testing::IsEmpty());

  hand->Press("CancelOne");
  EXPECT_EQ(Stocks().food, 2000 - 3 * villager.foodCost);
  hand->Press("CancelAll");
  EXPECT_EQ(Stocks().food, 2000 - villager.foodCost) << "the one under way stays";

  // Long enough for the one unit that is left, with a second to spare. The queue is then empty and
  // its controls must be gone.
  battle.Run(villager.timeToCreate + 1);
  EXPECT_EQ(units(), before + 1);
  EXPECT_FALSE(hand->CanReach("CancelOne"));
  EXPECT_THAT(Shown<BuildingQueueUnit>(), testing::IsEmpty());
}

TEST_P(OrdersByTouch, TheQueueAboveABuildingPassesUnderTheHudsOwnControls) {
  hand->TapWorld(home + kUp);
  battle.Run(0.6f);
  hand->Tap(*Shown<ButtonCreateNewUnitUI>().at(0));
  battle.Run(0.5f);
  ASSERT_TRUE(hand->CanReach("CancelOne"));
  // The order of drawing decides what stays in front where the queue, which follows its building, meets the bar at
  // the top or the minimap.
  const Ref<SceneObject> queue = FindByName("QueueDisplay");
  std::map<std::string, Ref<SceneObject>> controls;
  for (const char* name : {"ContainerResources", "MiniMapCorner", "SideButtons"}) controls[name] = FindByName(name);
  int order = 0;
  int lastOfQueue = -1;
  std::map<std::string, int> firstOf;
  // Numbers the elements in the order in which they are drawn, keeping the last number inside the
  // queue and, because try_emplace ignores a name it already has, the first number inside each
  // control. If the queue ended at 14 and the resources began at 20, the queue would lie wholly
  // underneath.
  Interface::Current().Walk([&](UiFrame& frame) {
    const SceneObject& object = frame.element->GetObject();
    if (object.IsInside(*queue)) lastOfQueue = order;
    for (const auto& [name, control] : controls) {
      if (object.IsInside(*control)) firstOf.try_emplace(name, order);
    }
    ++order;
  });
  // Still -1 if nothing of the queue was drawn. This and the count of controls keep the comparison
  // below from passing on missing elements.
  ASSERT_GE(lastOfQueue, 0);
  ASSERT_EQ(firstOf.size(), 3u);
  for (const auto& [control, first] : firstOf) EXPECT_LT(lastOfQueue, first) << control;

  // With the building near the top of the screen, the queue stops beneath the bar instead of going under it.
  const Ref<Camera> camera = Camera::Main();
  // Screen Y grows upwards, so the lower edge of the bar at the top is its min.y.
  const float bar = FindByName("ContainerResources")->GetComponent<UiRect>()->ScreenRect().min.y;
  // Moves the camera south in steps of 2, which lifts the building on the screen, until a point 5
  // above the town centre reaches the bar's lower edge. The limit of 40 ends the loop if that
  // never happens, and the assertion after it then stops the test.
  for (float south = 0; camera->ToScreen(home + Vec3(0, 5, 0)).y < bar && south < 40; south += 2) {
    CameraMovement::Instance->SetCameraPositionInmediatly(home - Vec3(0, 0, south));
    battle.Run(0.1f);
  }
  ASSERT_GT(camera->ToScreen(home + Vec3(0, 5, 0)).y, bar) << "the building's queue would reach into the bar";
  const Rect shown = queue->GetComponent<UiRect>()->ScreenRect();
  EXPECT_LE(shown.max.y, bar + 0.5f);
  EXPECT_GT(shown.min.y, 0);
}

TEST_P(OrdersByTouch, ThePicturesOfWhatThePlayerOrdersWearHisColour) {
  const Color own = LocalTeamColor();
  // The picture must carry a team colour of its own and it must be the player's. The first half of
  // the condition also guards the dereference in the second.
  const auto wearsOwn = [&](const Component& holder, const std::string& picture) {
    const Ref<UiImage> image = holder.GetObject().Find(picture)->GetComponent<UiImage>();
    EXPECT_TRUE(image->teamColor && Color(*image->teamColor) == own) << holder.GetObject().name;
  };
  // Only the opened menu is needed here; the returned position of the button is ignored.
  OpenMenuAt("house");
  for (const Ref<ButtonCreateBuildingUI>& button : Shown<ButtonCreateBuildingUI>()) wearsOwn(*button, "Picture");
  hand->Press("BuildToggle");
  battle.Run(0.5f);

  hand->TapWorld(home + kUp);
  battle.Run(0.6f);
  for (const Ref<ButtonCreateNewUnitUI>& button : Shown<ButtonCreateNewUnitUI>()) wearsOwn(*button, "Picture");
  hand->Tap(*Shown<ButtonCreateNewUnitUI>().at(0));
  hand->Tap(*Shown<ButtonCreateNewUnitUI>().at(0));
  battle.Run(0.5f);
  // Two orders for the same kind of unit share one entry, in the panel's queue and in the one
  // above the building alike.
  ASSERT_THAT(Shown<BuildingQueueUnit>(), testing::SizeIs(1));
  wearsOwn(*Shown<BuildingQueueUnit>().at(0), "Picture");
  ASSERT_THAT(Shown<BuildingQueueUnitsAbove>(), testing::SizeIs(1));
  wearsOwn(*Shown<BuildingQueueUnitsAbove>().at(0), "Picture");
}

// Counts the unit buttons with the first unit's requirement locked and then unlocked; exactly one
// more has to appear, say 3 and then 4.
TEST_P(OrdersByTouch, OffersOnlyTheUnitsThatItsTechTreeHasUnlocked) {
  SOUnitCreateCost& villager = *townCenter->soBuilding->arraySoUnitCreateCostThatCanCreate.at(0);
  const Ref<SOTechTreeItem> item = MakeAsset<SOTechTreeItem>();
  villager.soTechTreeItemRequeriment = item;
  std::vector<size_t> offered;
  for (const bool unlocked : {false, true}) {
    item->researched = unlocked;
    // Selecting the building anew makes the panel apply the changed requirement.
    BuildingsSelection::Instance->DeselectAllBuildings();
    Select(*townCenter);
    offered.push_back(Shown<ButtonCreateNewUnitUI>().size());
  }
  // The cost belongs to a loaded asset and not to this fixture, so the requirement is taken off
  // before the check.
  villager.soTechTreeItemRequeriment = nullptr;
  EXPECT_EQ(offered[0] + 1, offered[1]);
}

// Five barracks are selected, four finished and one still a site, with stocks for exactly two
// soldiers. One tap must try each finished one in the order of selection and stop buying when the
// stocks are used up.
TEST_P(OrdersByTouch, ATapOrdersInEachFinishedSelectedBuildingForAsLongAsThePlayerCanPay) {
  std::vector<Ref<Building>> barracks;
  for (const float side : {-10.0f, 10.0f}) {
    for (const float depth : {-8.0f, 8.0f}) barracks.push_back(Erect("barracks", {side, 0, depth}));
  }
  battle.Server();
  // Created and spawned directly, without RaiseBuilding as Erect does, so that it stays an
  // unfinished site.
  Building& unfinished = Building::Create(Cost("barracks"), home + Vec3(0, 0, -10), battle.Player(0));
  unfinished.Spawn(battle.Player(0).RefNetworkConnection);
  const uint16_t unfinishedId = unfinished.BuildingBattleId();
  battle.Phone();
  battle.Run(0.5f);
  // Second in the list and so second to be selected: the site comes before the stocks run out, and
  // its empty queue can only be due to its being unfinished.
  barracks.insert(barracks.begin() + 1, (*DictionaryBuildingsNetworkSyncronized::Instance)[unfinishedId]);

  const SOUnitCreateCost& soldier =
      *Cost("barracks").prefabBuilding->soBuilding->arraySoUnitCreateCostThatCanCreate.at(0);
  const ResourceAmounts price = PriceOf(soldier);
  const auto twice = [](int16_t each) { return Wrap<int16_t>(2 * each); };
  Grant({twice(price.wood), twice(price.gold), twice(price.food)});
  for (const Ref<Building>& building : barracks) Select(*building);
  hand->Tap(*Shown<ButtonCreateNewUnitUI>().at(0));
  EXPECT_TRUE(PanelTextMessageToPlayer::Instance->IsOpening() || PanelTextMessageToPlayer::Instance->IsOpen())
      << "the third finished one is told that the stocks do not cover it";
  EXPECT_EQ(Stocks(), ResourceAmounts());

  battle.Server();
  std::vector<int> queued;
  for (const Ref<Building>& building : barracks) {
    // The list holds the phone's objects, so each is looked up by id to read the queue that the
    // server keeps.
    const Ref<Building> there = (*DictionaryBuildingsNetworkSyncronized::Instance)[building->BuildingBattleId()];
    queued.push_back(there->RefBuildingQueuesHandle()->PendingUnitsOf(soldier.Id));
  }
  // In order of selection: the first pays, the site is passed over, the next finished one pays
  // with what is left, and the last two find the stocks empty.
  EXPECT_EQ(queued, (std::vector<int>{1, 0, 1, 0, 0}));
}

TEST_P(OrdersByTouch, DraggingAUnitOntoTheMapOrdersItThereAndADragOntoTheInterfaceBuysNothing) {
  Select(*townCenter);
  const Vec2 button = hand->PixelOf(*Shown<ButtonCreateNewUnitUI>().at(0));
  // Released over a button of the interface, the unit must not be ordered.
  hand->Drag(button, hand->PixelOf("BuildToggle"));
  // A drag that begins on open ground must not buy a unit either, even straight after the one that
  // ended on the interface.
  hand->Drag(hand->PixelOf(home + Vec3(9, 0, 0)), hand->PixelOf(home + Vec3(9, 0, 1)));
  EXPECT_EQ(Stocks().food, 2000);

  const Vec3 rallyPoint = home + Vec3(-8, 0, 3);
  hand->Drag(button, hand->PixelOf(rallyPoint));
  EXPECT_LT(Stocks().food, 2000);
  // The drop does two things: it orders the unit and moves the building's rally point to where the
  // finger was lifted.
  EXPECT_LT(Distance(townCenter->PositionToSpawn(), rallyPoint), 1);
}

TEST_P(OrdersByTouch, TradesOnlyAfterResearchingAndKeepsTheMarketsButtons) {
  const Ref<BuildingMarket> market = Erect("market", {10, 0, 0}).As<BuildingMarket>();
  Select(*market);
  // The trade is not yet researched, so this tap must leave the gold as it was.
  hand->Tap(*Shown<ButtonMarketUI>().at(0));
  EXPECT_EQ(Stocks().gold, 2000);

  const SOTechnology& trade = *market->soTechnologyMarketTrade;
  hand->Tap(*Shown<ButtonResearchTechnologyUI>().at(0));
  battle.Run(1);
  EXPECT_THAT(Shown<BuildingQueueTechnology>(), testing::SizeIs(1));
  // One second of the research has already passed, so its full length is enough to finish it.
  battle.Run(trade.timeToResearch);
  ASSERT_TRUE(battle.Player(0).RefDictionaryTechnologiesPlayer->GetIfTechnologyIsResearched(trade.Id));
  EXPECT_THAT(Shown<BuildingQueueTechnology>(), testing::IsEmpty());

  Grant({0, 1000, 0});
  // Both rates are read before the tap and belong to the first market button, which gives gold for
  // food. With a cost of 100 and a reward of 70, for example, 1000 gold would become 900 gold and
  // 70 food.
  const int16_t cost = MarketTrade::Instance->GetTradeCost(TradeType::GoldByFood);
  const int16_t reward = MarketTrade::Instance->GetTradeReward(TradeType::GoldByFood);
  ASSERT_THAT(Shown<ButtonMarketUI>(), testing::SizeIs(4));
  hand->Tap(*Shown<ButtonMarketUI>().at(0));
  EXPECT_EQ(Stocks(), (ResourceAmounts{0, Wrap<int16_t>(1000 - cost), reward}));
}

TEST_P(OrdersByTouch, DemolishesTheBuildingThatWasAskedAboutAndForgetsItsQueue) {
  const Ref<Building> first = Erect("barracks", {10, 0, 0});
  const Ref<Building> second = Erect("barracks", {-10, 0, 0});
  Select(*first);
  // Buildings of another kind cannot join the selection: with a barracks selected, the town centre
  // is refused.
  EXPECT_FALSE(BuildingsSelection::Instance->AddSelectableBuilding(townCenter->BuildingBattleId()));
  hand->Tap(*Shown<ButtonCreateNewUnitUI>().at(0));
  battle.Run(0.5f);
  EXPECT_THAT(Shown<BuildingQueueUnit>(), testing::SizeIs(1));

  // The question is asked about the first barracks, and the selection moves to the second before
  // it is answered. The answer must still apply to the first.
  hand->Press("Demolish");
  BuildingsSelection::Instance->DeselectAllBuildings();
  Select(*second);
  hand->Press("PanelConfirmation/Accept");
  battle.Run(0.5f);
  // A reference tests false once its object has been destroyed, so these two lines tell which
  // barracks went.
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_THAT(Shown<BuildingQueueUnit>(), testing::IsEmpty());
}

// Plays a whole duel through the interface: build, produce, march, destroy the enemy's town centre
// and see the winner's panel. The steps depend on one another, so the assertions stop the test
// where going on would be pointless.
TEST_P(OrdersByTouch, BuildsABarracksRaisesAnArmyAndWinsWithIt) {
  if (GetParam() != BattleMode::Battle1vs1) GTEST_SKIP() << "a duel's end";
  const auto picture = [&](const std::string& name) {
    if (std::getenv("VARNOKAST_SCREENSHOTS")) Screenshot(battle, name);
  };
  const auto buildingsOf = [&](size_t seat) {
    return DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(battle.Login(seat));
  };
  picture("duel_start");
  hand->Place(Cost("barracks"), home + Vec3(8, 0, 0));
  hand->Place(Cost("house"), home + Vec3(-7, 0, 6));
  battle.Run(12);
  picture("duel_building");
  battle.Run(Cost("barracks").buildTime);
  // The town centre, the barracks and the house.
  ASSERT_THAT(buildingsOf(0), testing::SizeIs(3));

  hand->TapWorld(home + Vec3(8, 1, 0));
  battle.Run(0.6f);
  constexpr int kArmy = 10;
  // Alternates between the first two unit buttons, which gives five orders of each kind.
  for (int order = 0; order < kArmy; ++order) hand->Tap(*Shown<ButtonCreateNewUnitUI>().at(order % 2));
  battle.Run(1);
  // Four villagers for each of the two players, and one figure at the barracks for each of the two
  // kinds being produced: 10 in all. None of the ordered soldiers may be out yet.
  EXPECT_THAT(Shown<UnitVisualUpgradesController>(), testing::SizeIs(2 * 4 + 2))
      << "villagers, and a figure for each kind";
  battle.Run(30);
  picture("duel_producing");
  battle.Run(70);
  ASSERT_EQ(DictionaryUnitsNetworkSyncronized::Instance->GetQuantityUnitsFromPlayer(0), 4 + kArmy);
  // Once production is over, each figure shown must belong to a real unit of one of the players.
  // The 4 + kArmy stands for the first player's villagers and soldiers.
  EXPECT_EQ(DictionaryUnitsNetworkSyncronized::Instance->GetQuantityUnitsFromPlayer(1) + 4 + kArmy,
            std::ssize(Shown<UnitVisualUpgradesController>()))
      << "the figures at the barracks have gone";

  const Ref<Building> enemyHome = buildingsOf(1).at(0);
  // Copied now, because the building itself will be gone later.
  const Vec3 target = enemyHome->Position();
  // A point 7 units from the enemy's town centre, on the side facing home. With the target at (50,
  // 0, 50) and home at (20, 0, 50), the camp is at (43, 0, 50).
  const Vec3 camp = target + Normalized(home - target) * 7.0f;
  hand->Press("ButtonSelectAllUnitBattleBehaviour");
  battle.Run(0.6f);
  // The camera goes ahead of the army, so that the camp and then the enemy's building can be
  // tapped on the screen.
  CameraMovement::Instance->SetCameraPositionInmediatly(camp);
  battle.Run(0.5f);
  hand->TapWorld(camp);
  battle.Run(80);
  hand->TapWorld(target + kUp);
  battle.Run(10);
  picture("duel_assault");
  // Goes on second by second until the building is destroyed, for at most 300 seconds; the
  // assertion then tells which of the two ended the loop.
  for (int second = 0; second < 300 && enemyHome; ++second) battle.Run(1);
  ASSERT_FALSE(enemyHome);
  battle.Run(1.2f);
  picture("duel_collapse");
  battle.Run(8);
  picture("duel_won");
  EXPECT_TRUE(PanelBattleWinnerOnline::Instance->IsOpen());
}

// Runs each test once for each mode and uses the mode's name as the suffix. GoogleTest needs these
// suffixes to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, OrdersByTouch, testing::Values(BattleMode::Battle1vs1, BattleMode::BattleCampaign),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
}  // namespace varnokast
