#include "game/battle_ui/hud/resources_ui.h"
#include "game/battle_ui/touch_battle.h"
#include "game/buildings/menu/button_create_building_ui.h"
#include "game/buildings/selection/buildings_selection.h"
#include "platform/localization/localization.h"
#include "platform/ui/ui_rect.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

struct Look {
  Vec2i screen;
  uint8_t empire;  ///< the player's, and so the buildings of his menu
};

std::string NameOf(const Look& look) {
  return fmt::format("{}x{}_{}", look.screen.x, look.screen.y, look.empire == 0 ? "Revazaroriv" : "Zovezivuzir");
}

class HudOnScreen : public TouchBattle, public testing::WithParamInterface<Look> {
 protected:
  HudOnScreen()
      : TouchBattle({.empires = {GetParam().empire, uint8_t(1 - GetParam().empire)},
                     .graphics = true,
                     .screenSize = GetParam().screen}) {}

  std::string NameOf(const std::string& state, int locale) const {
    return fmt::format("hud_{}_{}_{}", varnokast::NameOf(GetParam()), locale == 0 ? "es" : "en", state);
  }
};

TEST_P(HudOnScreen, AFullHudFitsWithNothingOverlapping) {
  float x = -8;
  for (const char* kind : {"swordsman", "spearman", "archer", "melee_cavalry", "ranged_siege"})
    Spawn(kind, At(x += 3, 0), 2);
  Spawn("villager", At(-3, 4), 3);
  const Ref<Building> barracks = Raise("barracks", At(-12, -4));
  hand.Press("Army");
  for (int group = 0; group < 5; ++group) hand.Press("CreateGroup");
  ResourcesUI::Instance->UpdateWoodQuanityOnUI(32767);
  ResourcesUI::Instance->UpdateGoldQuantityOnUI(32767);
  ResourcesUI::Instance->UpdateFoodQuantityOnUI(32767);
  ResourcesUI::Instance->UpdateMaxPopulationOnUI(100);
  ResourcesUI::Instance->UpdateCurrentPopulationOnUI(100);

  for (const int locale : {0, 1}) {
    // As a player changes it, so that the settings show it too.
    hand.Press("Settings");
    battle.Run(0.5f);
    hand.Tap(FindByName("Flags")->Child(locale).GetComponent<UiRect>()->ScreenRect().Center());
    hand.Press("CloseSettings");
    ASSERT_EQ(Localization::Current().Locale(), locale);
    // Settles, keeps a picture and looks for faults in the whole HUD, or only within one panel.
    const auto look = [&](const std::string& state, std::string_view within = "") {
      battle.Run(0.5f);
      Screenshot(battle, NameOf(state, locale));
      EXPECT_THAT(LayoutFaults(), testing::IsEmpty()) << state;
      EXPECT_THAT(OverlappingControls(within), testing::IsEmpty()) << state;
    };
    hand.Press("Army");
    look("army");

    Tap(barracks->Position());
    ASSERT_THAT(BuildingsSelection::Instance->ListSelectedBuildingBattleId(),
                testing::Contains(barracks->BuildingBattleId()));
    look("building");

    // The build menu shows who will build.
    hand.Press("AllVillagers");
    hand.Press("BuildToggle");
    look("build_menu");
    EXPECT_TRUE(hand.CanReach("BuildButtons/BuildingButton"));
    EXPECT_TRUE(FindByName("BuildMenu/Builder")->IsActive());
    // However many buildings the empire has, they stand in one row, clear of the minimap's corner.
    const auto seen = [](const std::string& name) { return FindByName(name)->GetComponent<UiRect>()->ScreenRect(); };
    EXPECT_GT(seen("BuildMenu").min.x, seen("MiniMapCorner").max.x);
    std::set<float> rows;
    for (const Ref<ButtonCreateBuildingUI>& button : Shown<ButtonCreateBuildingUI>())
      rows.insert(button->GetComponent<UiRect>()->ScreenRect().max.y);
    EXPECT_EQ(rows.size(), 1u) << Shown<ButtonCreateBuildingUI>().size() << " buildings";
    // They narrow only where the room is short: a wide screen leaves them whole.
    if (GetParam().screen.x > 2000) {
      for (const Ref<ButtonCreateBuildingUI>& button : Shown<ButtonCreateBuildingUI>()) {
        const UiRect& rect = *button->GetComponent<UiRect>();
        EXPECT_EQ(rect.Size().x, *rect.width);
      }
    }
    hand.Press("BuildToggle");

    hand.Press("Settings");
    look("settings", "PanelGameSettings");
    hand.Press("CloseSettings");
    battle.Run(0.5f);
  }
}

// The menu of the Zovezivuzir holds the most buildings.
INSTANTIATE_TEST_SUITE_P(Screens, HudOnScreen,
                         testing::Values(Look{{1280, 720}, 0}, Look{{1024, 768}, 0}, Look{{2340, 1080}, 0},
                                         Look{{1280, 720}, 1}, Look{{1024, 768}, 1}, Look{{2340, 1080}, 1}),
                         [](const auto& look) { return NameOf(look.param); });

}  // namespace
}  // namespace varnokast
