/*
 * Drives the battle's HUD as a player or the game would, through touches, keys, event channels and
 * the singletons' own methods, and then reads back texts, colours, positions and pixels. HudTest
 * works on the state of the interface, while DrawnHudTest adds graphics and measures the share of
 * certain colours in a screenshot. Animations advance only when the battle or the rig is stepped,
 * so each check depends on the time run before it. The last two tests need no battle and use a
 * bare rig.
 */
#include "game/battle_ui/hints/animate_rect_transform_y.h"
#include "game/battle_ui/hints/hand_indication_controller.h"
#include "game/battle_ui/hints/hand_indication_controller_in_canvas.h"
#include "game/battle_ui/hud/feed_back_recive_attack_from_enemy.h"
#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/battle_ui/hud/resources_ui.h"
#include "game/battle_ui/marks/draw_all_unit_selected_status.h"
#include "game/battle_ui/marks/unit_selected_visual.h"
#include "game/battle_ui/touch_battle.h"
#include "game/buildings/panel/panel_unit_creation_cost_avanced_description.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/interface.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

class HudTest : public TouchBattle {
 protected:
  using TouchBattle::TouchBattle;

  // The default is an event without a value; channels that carry a number are asked for as
  // ScriptableEventInt.
  template <class Channel = ScriptableEventEmpty>
  static Channel& HudChannel(const std::string& name) {
    return Content::Current().Load<Channel>("battle_ui/channels/" + name);
  }

  // The path must lead to an existing object that has a T, because the result is used without a
  // check.
  template <class T>
  static T& Named(std::string_view path) {
    return *FindByName(path)->GetComponent<T>();
  }
};

TEST_F(HudTest, ALaterMessageReplacesTheFirstWithoutKeepingThePanelOpenLonger) {
  PanelTextMessageToPlayer& panel = *PanelTextMessageToPlayer::Instance;
  panel.SetMessageToPlayer("first");
  battle.Run(0.5f);
  panel.SetMessageToPlayer("second");
  EXPECT_EQ(hand.TextOf("PanelTextMessageToPlayer"), "second");
  // Now 1.4 seconds after the first message and 0.9 after the second, and the panel is still open.
  battle.Run(0.9f);
  EXPECT_FALSE(panel.IsClosing());
  battle.Run(0.4f);
  // Now 1.8 seconds after the first message. Had the second one restarted the time, the panel
  // would stay open past 0.5 + 1.4 = 1.9 seconds and still be active here.
  EXPECT_FALSE(panel.GetObject().IsActive());
}

TEST_F(HudTest, RemindsOfHousesOnlyWhileTheyWouldHelp) {
  // A reminder needs a full population that houses could still raise. At 0 of 0 and at 100 of 100
  // the counter flashes, but no reminder comes; only 20 of 20 brings both.
  const std::tuple<int16_t, int16_t, bool> cases[] = {
      {0, 0, false}, {19, 20, false}, {100, 100, false}, {20, 20, true}};
  for (const auto& [population, cap, reminds] : cases) {
    ResourcesUI::Instance->UpdateCurrentPopulationOnUI(population);
    ResourcesUI::Instance->UpdateMaxPopulationOnUI(cap);
    EXPECT_EQ(hand.TextOf("ContainerResources/Population"), fmt::format("{}/{}", population, cap));
    battle.Run(0.5f);
    bool reminded = false;
    bool flashed = false;
    // Every frame is looked at, because the message and the flash come and go, and a single look
    // at the end could miss them.
    for (int frame = 0; frame < 330; ++frame, battle.Step()) {
      reminded |= PanelTextMessageToPlayer::Instance->IsOpen();
      flashed |= Named<UiText>("Population/Quantity").color.g < 0.1f;
    }
    EXPECT_EQ(reminded, reminds) << population;
    EXPECT_EQ(flashed, population >= cap) << population;
  }
}

TEST_F(HudTest, ALackingCounterShakesAndComesBackToRestHoweverOftenItIsAsked) {
  const UiText& wood = Named<UiText>("Wood/Quantity");
  // Asks again on three frames in a row, while the counter is already displaced. If each shake
  // took the current place as its rest, the counter would not return to zero below.
  for (int order = 0; order < 3; ++order, battle.Step()) ResourcesUI::Instance->FeedbackNoHaveQuantityResourceWood();
  EXPECT_FALSE(IsZero(wood.GetObject().LocalPosition()));
  EXPECT_LT(wood.color.g, 0.5f);
  // Only the counter that was asked for reacts; its neighbour keeps its colour.
  EXPECT_EQ(Named<UiText>("Gold/Quantity").color, kWhite);
  battle.Run(0.4f);
  EXPECT_TRUE(IsZero(wood.GetObject().LocalPosition()));
  EXPECT_EQ(wood.color, kWhite);
}

TEST_F(HudTest, AHeavyFlashTakesOverFromALightOneAndLightOnesGoOnWorking) {
  const UiImage& border = Named<UiImage>("DamageBorder");
  FeedBackReciveAttackFromEnemy& alerts = *FeedBackReciveAttackFromEnemy::Instance;
  alerts.ExecuteAnimationDamageLow();
  battle.Step(3);
  alerts.ExecuteAnimationDamageHigh();
  battle.Run(0.23f);
  // A light flash is at about 0.43 at this same age, as the end of the test shows, so more than
  // 0.8 can come only from the heavy one.
  EXPECT_GT(border.color.a, 0.8f);
  battle.Run(0.3f);
  // Exactly 0, so the light flash that was cut short leaves no trace behind either.
  EXPECT_EQ(border.color.a, 0);
  alerts.ExecuteAnimationDamageLow();
  battle.Run(0.23f);
  EXPECT_NEAR(border.color.a, 0.43f, 0.03f);
}

TEST_F(HudTest, ChannelsAndTheKeySwitchItOffAndOn) {
  const Vec2 bar = hand.PixelOf("ContainerResources");
  // Each step builds on the one before. Disabling twice and enabling once brings the bar back, so
  // the calls are not counted. Enabling the bar while the canvas is off shows nothing yet, and it
  // appears when the canvas returns.
  const std::pair<const char*, bool> steps[] = {
      {"seDisableContainerResources", false}, {"seDisableContainerResources", false},
      {"seEnableContainerResources", true},   {"seDisableCanvas", false},
      {"seEnableContainerResources", false},  {"seEnableCanvas", true}};
  for (const auto& [channel, takesTouches] : steps) {
    HudChannel(channel).ExecuteEvent();
    EXPECT_EQ(Interface::Current().Covers(bar), takesTouches) << channel;
  }
  hand.PressKey(Key::C);
  EXPECT_FALSE(Interface::Current().Covers(bar));
}

// The same battle with graphics on, which the screenshots need.
class DrawnHudTest : public HudTest {
 protected:
  DrawnHudTest() : HudTest({.graphics = true}) {}
};

TEST_F(DrawnHudTest, RingsAndRoutesFollowTheSelectionAndTheHudTakesFewDrawCalls) {
  const Ref<Unit> soldier = Spawn("swordsman", At(0, 0))[0];
  // The share of nearly white pixels in a box 40 wide and 18 high at the given place. It means
  // something only next to an earlier value of the same place, since the ground and the unit may
  // have bright pixels too.
  const auto whiteAt = [&](Vec3 place) {
    const Vec2 pixel = hand.PixelOf(place);
    const auto isWhite = [](Color color) { return std::min({color.r, color.g, color.b}) > 0.68f; };
    return ShareOf(Screenshot(battle), isWhite, Rect{pixel - Vec2(20, 18), pixel + Vec2(20, 0)});
  };
  const float bare = whiteAt(soldier->Position());
  hand.Press("Army");
  EXPECT_GT(whiteAt(soldier->Position()), bare + 0.02f);
  EXPECT_LE(Screen::Current().overlay().size(), 8);

  // A point beside the way from 0 to -8, measured before the order so that the route's own pixels
  // can be told from the ground.
  const float bareGround = whiteAt(At(-2, 0.4f));
  Hold(hand.PixelOf(At(-8, 0)));
  // The soldier must be well past the measured point, or his ring could be taken for the route.
  battle.RunUntil([&] { return soldier->Position().x < At(-6, 0).x; });
  EXPECT_GT(whiteAt(At(-2, 0.4f)), bareGround + 0.02f);
  hand.Press("DeselectAll");
  EXPECT_LT(whiteAt(At(-2, 0.4f)), bareGround + 0.02f);
}

TEST_F(DrawnHudTest, AVillagerThatIsGoneTakesItsWorkRouteWithIt) {
  const Ref<Building> site = Raise("house", At(4, 0), 0, false);
  const Ref<Unit> villager = Spawn("villager", At(-6, 0))[0];
  // Covers the strip from the villager at -6 to the house at 4, with 60 pixels above and below, so
  // the route lies inside it wherever the villager stands on the way.
  const auto shareOfCyan = [&] {
    const Rect area{hand.PixelOf(At(-7, 0)) - Vec2(0, 60), hand.PixelOf(At(7, 0)) + Vec2(0, 60)};
    return ShareOf(
        Screenshot(battle), [](Color color) { return color.b > 0.7f && color.g > 0.6f && color.r < 0.3f; }, area);
  };
  const float before = shareOfCyan();
  Tap(villager->Position());
  Tap(site->Position());
  battle.Step(3);
  EXPECT_GT(shareOfCyan(), before + 0.002f);
  villager->ForceRemoveHealthPoints(10000);
  battle.Run(0.5f);
  // The margin is a quarter of the one above, so a route that merely got fainter would not pass.
  EXPECT_LT(shareOfCyan(), before + 0.0005f);
}

TEST_F(DrawnHudTest, TheHandFadesInOnceAndThenShowsEachGestureAtOnce) {
  // Counted at the start to show at the end that moving the hand to the canvas and back leaves no
  // extra camera.
  const size_t cameras = Camera::All().size();
  const Animator& animator = Named<Animator>("HandIndication");
  // Looks for pixels rich in both red and blue, within a square of 400 pixels centred on (640,
  // 360).
  const auto shareOfGlove = [&](const std::string& name) {
    return ShareOf(
        Screenshot(battle, name), [](Color color) { return color.b > 0.7f && color.r > 0.7f; },
        Rect{{440, 160}, {840, 560}});
  };
  EXPECT_EQ(shareOfGlove(""), 0);

  // The spot in the middle of the map.
  HudChannel<ScriptableEventInt>("seHandIndicationPlayIndicationClickHold").ExecuteEvent(8);
  battle.Step(2);
  // On its first appearance the hand fades in before it moves, so the gesture has not begun after
  // two steps.
  EXPECT_EQ(animator.StateName(), "Idle");
  battle.Run(1);
  EXPECT_EQ(animator.StateName(), "ClickHold");
  EXPECT_GT(shareOfGlove("hand_in_world"), 0.005f);

  HudChannel<ScriptableEventInt>("seHandIndicationDraw").ExecuteEvent(8);
  battle.Step();
  // The hand is already visible, so a single step is enough for the next gesture to begin.
  EXPECT_EQ(animator.StateName(), "Draw");

  HandIndicationController::Instance->ChangeHandIndicationToCanvas(9);
  HandIndicationController::Instance->PlayIndicationClickHold();
  HandIndicationControllerInCanvas::Instance->ActivateHandIndicationInCanvas(true, {}, 135);
  EXPECT_GT(shareOfGlove("hand_in_interface"), 0.01f);
  HudChannel("seHandIndicationStop").ExecuteEvent();
  battle.Run(0.6f);
  EXPECT_EQ(shareOfGlove(""), 0);

  HandIndicationController::Instance->ChangeHandIndicationToWorld();
  EXPECT_EQ(Camera::All().size(), cameras);
}

TEST_F(HudTest, TheDetailedUnitPanelAddsOnlyWhatHasBeenResearched) {
  const auto& cost = Content::Current().Load<SOUnitCreateCost>("empires/revazaroriv/units/melee_cavalry/cost");
  const SOUnitBattle& unit = cost.prefabUnit->SoUnitBattle();
  PanelUnitCreationCostAvancedDescription& panel = *PanelUnitCreationCostAvancedDescription::Instance;
  // Fills the panel anew before each reading, so the text reflects the research done up to that
  // moment.
  const auto shown = [&](std::string_view stat) {
    panel.SetupValuesWithTechnologies(cost);
    return Named<UiText>(fmt::format("PanelUnitCreationCostAvancedDescription/{}", stat)).Text();
  };
  const std::string bareArmor = fmt::format("{}", unit.armor);
  EXPECT_EQ(shown("Armor"), bareArmor);
  EXPECT_EQ(shown("Speed"), fmt::format("{}", unit.speed));

  Research(0, "armor_1");
  Research(0, "speed");
  battle.Step();
  EXPECT_EQ(shown("Armor"), bareArmor + " +<color=green>1");
  // Half a unit of speed is a bonus, but its whole part is 0.
  EXPECT_EQ(shown("Speed"), fmt::format("{} +<color=green>0", unit.speed));
  // Neither technology concerns health, so its text stays the plain number without a bonus.
  EXPECT_EQ(shown("Health"), fmt::format("{}", unit.healthPoints));
}

TEST_F(HudTest, TheHandsSpotsPointAtWhatTheirGesturesAreAbout) {
  const auto& spots = Named<HandIndicationController>("HandIndication").arrayWrapperHandIndicationPosition;
  const GridXZ<NatureResourceType>& grid = GridmapResources::Instance->RefGridResourcesValues();
  // Takes the spot's world position and asks the resource grid what lies there, so a changed map
  // or a moved spot shows up here.
  const auto kindAt = [&](int spot) {
    const Vec3 place = spots.at(spot).position;
    return grid.GetValueFromPositionWorld(place.x, place.z);
  };
  EXPECT_EQ(spots.size(), 10);
  EXPECT_TRUE(GetIfNatureResourceTypeIsWood(kindAt(3)));
  EXPECT_EQ(kindAt(4), NatureResourceType::Gold);
  EXPECT_EQ(kindAt(5), NatureResourceType::Food);
  // These spots must be free of resources. Spot 8 is the one the drawn test above uses for a
  // gesture in the world.
  for (const int bare : {1, 2, 6, 7, 8}) EXPECT_EQ(kindAt(bare), NatureResourceType::None) << bare;
}

TEST(SelectionRingsTest, AreEmptiedEveryFrameEvenBeforeTheTeamColourIsKnown) {
  Rig rig;
  rig.Start();
  // No battle is started here, so no team colour is ever set, and the component still has to clear
  // the lists.
  Add<DrawAllUnitSelectedStatus>();
  rig.Step();
  SelectionRings& rings = SelectionRings::Current();
  // Several frames are needed to show that clearing happens each time; if it did not, the lists
  // would grow by one entry a frame.
  for (int frame = 0; frame < 3; ++frame) {
    rings.selected.push_back({});
    rings.toAction.push_back({});
    rings.attackStance.push_back({});
    rig.Step();
    EXPECT_TRUE(rings.selected.empty() && rings.toAction.empty() && rings.attackStance.empty()) << frame;
  }
}

TEST(SlideTest, AReversedSlideGoesOnFromWhereItStands) {
  Rig rig({{"panel.yaml", R"(
components:
  UiRect: {at: [7, -200]}
  AnimateRectTransformY: {rectTransform: ., timeAnimation: 1, acEaseIn: linear, maxPositionY: 100}
)"}});
  rig.Start();
  SceneObject& panel = Instantiate(Content::Current().Load<SceneObject>("panel"));
  // A reference, so every check below reads the current place and not a copy.
  const Vec2& at = panel.GetComponent<UiRect>()->at;
  rig.Step();
  panel.GetComponent<AnimateRectTransformY>()->AnimateIn();
  rig.Step(14);
  // The slide covers 300 units in one second, 10 for each step. The call itself makes the first
  // move and 14 steps follow, so 15 moves lead from -200 to -50.
  EXPECT_NEAR(at.y, -50, 0.1f);
  panel.GetComponent<AnimateRectTransformY>()->AnimateOut();
  // Turning round also moves at once, by one step of 10, from where the panel stands and not from
  // the far end.
  EXPECT_NEAR(at.y, -60, 0.1f);
  rig.Run(1);
  EXPECT_EQ(at, Vec2(7, -200));
}

}  // namespace
}  // namespace varnokast
