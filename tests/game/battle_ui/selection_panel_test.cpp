/*
 * Presses the battle screen's selection buttons with a simulated finger and checks which units are
 * selected and which of them act. Each test spawns units through the fixture, presses controls by
 * name or taps pixel positions read from the scene, lets the battle run, and then compares sorted
 * id lists, so the order of selection does not matter. Selected gives the whole selection and
 * Acting the part of it that takes orders. The last test instead fills the screen and checks its
 * layout at several sizes and in two languages.
 */
#include "game/battle_ui/hero/ability_rings.h"
#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/battle_ui/hud/resources_ui.h"
#include "game/battle_ui/panel/unit_groups.h"
#include "game/battle_ui/touch_battle.h"
#include "game/units/heroes/i_unit_behaviour_hero.h"
#include "platform/localization/localization.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {
namespace {

using SelectionPanelTest = TouchBattle;

/// The centres of the shown children of an element, in order.
std::vector<Vec2> ButtonsIn(std::string_view name) {
  // The centres are copies taken at the time of the call, so ask again once the panel may have
  // changed. Hidden children are skipped, so an index counts shown buttons and not child
  // positions.
  std::vector<Vec2> centres;
  for (const SceneObject* child : FindByName(name)->Children()) {
    if (child->IsActive()) centres.push_back(child->GetComponent<UiRect>()->ScreenRect().Center());
  }
  return centres;
}

TEST_F(SelectionPanelTest, LineButtonsChooseWhoActs) {
  const Units swordsmen = Spawn("swordsman", At(-6, 0), 5);
  const Units archers = Spawn("archer", At(2, 0));
  hand.Press("Army");
  battle.Run(0.3f);
  const std::vector<Vec2> lines = ButtonsIn("Lines");
  ASSERT_EQ(lines.size(), 2);
  // Five swordsmen and one archer: two kinds make two lines, with 6 units in all.
  EXPECT_EQ(hand.TextOf("AllLines"), "6");

  hand.Tap(lines[1]);
  EXPECT_EQ(Acting(), IdsOf({archers}));
  Hold(lines[0]);
  EXPECT_EQ(Acting(), IdsOf({swordsmen, archers}));
  hand.Tap(lines[0]);
  // Half of an odd line rounds up: 5 swordsmen leave 3, the first three spawned.
  hand.Press("SelectHalf");
  EXPECT_EQ(Acting(), IdsOf({{swordsmen[0], swordsmen[1], swordsmen[2]}}));

  hand.Press("DefendStance");
  battle.Step(3);
  EXPECT_EQ(swordsmen[0]->RefUnitBehaviour().Stance(), UnitAttackState::Defend);
  hand.Press("AttackStance");
  battle.Step(3);
  EXPECT_EQ(swordsmen[0]->RefUnitBehaviour().Stance(), UnitAttackState::Attack);

  // The line that is left over takes the orders.
  hand.Press("DeselectLine");
  battle.Step(2);
  EXPECT_EQ(Acting(), IdsOf({archers}));
  hand.Press("Sacrifice");
  battle.Run(0.5f);
  // The Ref to a dead unit turns false. With no archer left the selection is empty, and the button
  // that gave the order goes with it.
  EXPECT_FALSE(archers[0]);
  EXPECT_EQ(Selected(), Ids());
  EXPECT_FALSE(hand.CanReach("Sacrifice"));
}

TEST_F(SelectionPanelTest, ThereAreSixGroupsAtMostAndRoomAgainWhenOneGoes) {
  const Units soldiers = Spawn("swordsman", At(-7, 0), 6, 0, 3);
  for (const Ref<Unit>& soldier : soldiers) {
    Tap(soldier->Position());
    hand.Press("CreateGroup");
  }
  // The limit holds in two places: the button is gone, and a direct call to save a seventh group
  // returns false.
  EXPECT_FALSE(hand.CanReach("CreateGroup"));
  EXPECT_FALSE(ContainerGroupUnitsUI::Instance->SaveGroupOfUnits(IdsOf({soldiers})));

  const Vec2 second = ButtonsIn("ContainerUnitsGroups").at(1);
  hand.Press("BuildToggle");
  ASSERT_TRUE(FindByName("BuildMenu")->IsActive());
  hand.Tap(second);
  EXPECT_EQ(Acting(), IdsOf({{soldiers[1]}}));
  EXPECT_FALSE(FindByName("BuildMenu")->IsActive()) << "a group takes over from the build menu";
  // The first tap on a group selects it and leaves the camera where it was. The second tap brings
  // the camera to its soldier.
  EXPECT_EQ(CameraMovement::Instance->svActualCameraPositionTarget->Value(), At(0, 0));
  hand.Tap(second);
  EXPECT_LT(DistanceXZ(CameraMovement::Instance->svActualCameraPositionTarget->Value(), soldiers[1]->Position()), 0.1f);

  soldiers[0]->ForceRemoveHealthPoints(10000);
  battle.Step(3);
  EXPECT_TRUE(hand.CanReach("CreateGroup"));
  Hold(ButtonsIn("ContainerUnitsGroups").at(0));
  EXPECT_EQ(ButtonsIn("ContainerUnitsGroups").size(), 5);
}

TEST_F(SelectionPanelTest, WithTheAdvancedSettingsATapTakesFewerAndAHoldTakesAll) {
  GameSettings::Instance->SetEnableAvancedSelectionArmy(true);
  GameSettings::Instance->SetEnableAvancedSelectionVillagers(true);
  const Units near = Spawn("swordsman", At(0, 0));
  const Units far = Spawn("swordsman", At(-35, -35));
  const Units villagers = Spawn("villager", At(3, 3), 2);
  hand.Press("Army");
  EXPECT_EQ(Selected(), IdsOf({near}));
  Hold(hand.PixelOf("Army"));
  EXPECT_EQ(Selected(), IdsOf({near, far}));
  // Each press takes the next idle villager, and after the last it comes round to the first again.
  for (const int turn : {0, 1, 0}) {
    hand.Press("IdleVillagers");
    EXPECT_EQ(Selected(), IdsOf({{villagers[turn]}}));
  }
  Hold(hand.PixelOf("IdleVillagers"));
  EXPECT_EQ(Selected(), IdsOf({villagers}));
}

TEST_F(SelectionPanelTest, TheHerosAbilityIsAimedCancelledAndCast) {
  const auto aiming = [] { return FindByType<TemplateSpecialAbilityHero>()->GetObject().IsActive(); };
  const auto cast = [] { return FindByType<ZoneSpecialAbilityHero>()->GetObject().IsActive(); };
  hand.Press("Hero");
  EXPECT_EQ(hand.TextOf("PanelTextMessageToPlayer"), "Tu heroe aun no esta invocado!");

  Ref<Unit> hero = Spawn("hero", At(0, 0))[0];
  // Reads the hero through the captured Ref, so it must not be called once the hero is dead.
  const auto ready = [&] {
    return hero->GetComponent<IUnitBehaviourHero>()->GetTimeNormalizedReloadSpecialAttack() == 0;
  };
  battle.RunUntil(ready, 120);
  hand.Press("Hero");
  EXPECT_EQ(Acting(), IdsOf({{hero}}));
  battle.Run(1);

  const Vec2 button = hand.PixelOf("Hero");
  const Vec2 target = hand.PixelOf(At(3, 2));
  hand.Down(button);
  hand.Move(target);
  EXPECT_TRUE(aiming());
  // Going back to the button before lifting the finger cancels: the aim disappears and nothing is
  // cast.
  hand.Move(button);
  hand.Up(button);
  EXPECT_FALSE(aiming() || cast());
  battle.Run(0.3f);

  hand.Drag(button, target);
  EXPECT_TRUE(cast());
  EXPECT_LT(DistanceXZ(FindByType<ZoneSpecialAbilityHero>()->Position(), At(3, 2)), 0.1f);
  // Wait until the reload has begun, or the next wait for ready could end at once on the state
  // from before the cast.
  battle.RunUntil([&] { return !cast() && !ready(); });

  battle.RunUntil(ready, 120);
  hand.Down(button);
  hand.Move(target);
  // The hero dies while the finger is still aiming. The aim must go at once, and lifting the
  // finger afterwards must not cast.
  hero->ForceRemoveHealthPoints(30000);
  battle.Step(3);
  EXPECT_FALSE(aiming());
  hand.Up(target);
  EXPECT_FALSE(cast());
}

TEST_F(SelectionPanelTest, AFullHudFitsEveryScreenInBothLanguages) {
  // The step is added inside the call, so the five kinds start at x = -5, -2, 1, 4 and 7.
  float x = -8;
  for (const char* kind : {"swordsman", "spearman", "archer", "melee_cavalry", "ranged_siege"})
    Spawn(kind, At(x += 3, 0), 2);
  Spawn("villager", At(-3, 4), 3);
  hand.Press("Army");
  // Five groups are one short of the limit of six, which keeps CreateGroup on the screen for the
  // reach check below.
  for (int group = 0; group < 5; ++group) hand.Press("CreateGroup");
  // 32767 is the largest int16_t, so the label has to hold five digits.
  ResourcesUI::Instance->UpdateWoodQuanityOnUI(32767);
  ResourcesUI::Instance->UpdateMaxPopulationOnUI(100);
  ResourcesUI::Instance->UpdateCurrentPopulationOnUI(100);

  for (const Vec2i size : {Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(2340, 1080)}) {
    for (const int locale : {0, 1}) {
      Screen::Current().size = size;
      Localization::Current().SetLocale(locale);
      // With no building selected, Repair puts up a message, so its text in the current language
      // is part of the layout being checked.
      hand.Press("Repair");
      battle.Run(0.5f);
      EXPECT_THAT(LayoutFaults(), testing::IsEmpty()) << size.x;
      for (const char* control : {"AllVillagers", "GoldGatherers", "Settings", "Surrender", "CreateGroup", "ZoomIn",
                                  "AllLines", "DeselectAll", "Army", "Hero", "BuildToggle"}) {
        EXPECT_TRUE(hand.CanReach(control)) << control << " at " << size.x;
      }
    }
  }
}

}  // namespace
}  // namespace varnokast
