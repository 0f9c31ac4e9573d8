#include "game/battle_ui/hud/resources_ui.h"
#include "game/battle_ui/touch_battle.h"
#include "game/buildings/selection/buildings_selection.h"
#include "platform/localization/localization.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

class HudOnScreen : public TouchBattle, public testing::WithParamInterface<Vec2i> {
 protected:
  HudOnScreen() : TouchBattle({.graphics = true, .screenSize = GetParam()}) {}

  std::string NameOf(const std::string& state, int locale) const {
    return fmt::format("hud_{}x{}_{}_{}", GetParam().x, GetParam().y, locale == 0 ? "es" : "en", state);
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
    Localization::Current().SetLocale(locale);
    hand.Press("Army");
    battle.Run(0.5f);
    Screenshot(battle, NameOf("army", locale));
    EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
    EXPECT_THAT(OverlappingControls(), testing::IsEmpty());

    Tap(barracks->Position());
    ASSERT_THAT(BuildingsSelection::Instance->ListSelectedBuildingBattleId(),
                testing::Contains(barracks->BuildingBattleId()));
    battle.Run(0.5f);
    Screenshot(battle, NameOf("building", locale));
    EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
    EXPECT_THAT(OverlappingControls(), testing::IsEmpty());

    // The build menu shows who will build.
    hand.Press("AllVillagers");
    hand.Press("BuildToggle");
    battle.Run(0.5f);
    Screenshot(battle, NameOf("build_menu", locale));
    EXPECT_TRUE(hand.CanReach("BuildButtons/BuildingButton"));
    EXPECT_TRUE(FindByName("BuildMenu/Builder")->IsActive());
    EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
    EXPECT_THAT(OverlappingControls(), testing::IsEmpty());
    hand.Press("BuildToggle");

    hand.Press("Settings");
    battle.Run(0.5f);
    Screenshot(battle, NameOf("settings", locale));
    EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
    EXPECT_THAT(OverlappingControls("PanelGameSettings"), testing::IsEmpty());
    hand.Press("CloseSettings");
    battle.Run(0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudOnScreen, testing::Values(Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(2340, 1080)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace varnokast
