#include <gmock/gmock.h>

#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/account/cloud/save_cloud_data_manager.h"
#include "game/account/records/cloud_replies.h"
#include "game/battle_setup/empires/so_empire.h"
#include "game/progression/cosmetics/cosmetic_equipables_references.h"
#include "game/progression/customization/customization_buttons.h"
#include "game/progression/customization/panel_empire_customization.h"
#include "game/progression/customization/preview_object_3d_customization.h"
#include "game/progression/inventory/dictionary_inventory_objects.h"
#include "game/shell/home/create_dummy_unit_captain_main_screen_empire_selected.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "platform/model/model.h"
#include "platform/online/client/authentication.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_rect.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

constexpr char kArchersHelmet[] = "revazarorivarcherHelmet";
constexpr size_t kArcherButton = 4;  ///< in the Revazaroriv's list of units

class Customization : public testing::Test {
 protected:
  Runtime& Open() {
    Runtime& phone = LaunchGame(rig);
    WaitForHome(rig);
    OpenScreen();
    return phone;
  }
  void OpenScreen() {
    hand.emplace(rig);
    hand->Press("OpenEmpires");
    FindByName("Cards")->Child(0).name = "First";
    hand->Press("First/Customize");
    rig.Run(1.5f);
  }
  PreviewObject3DCustomization& Preview() { return *PreviewObject3DCustomization::Instance; }
  void PressUnit(size_t index) {
    hand->Tap(*PanelEmpireUnitsCustomization::Instance->Buttons().at(index));
    rig.Run(0.5f);
  }
  /// The inventory button of a cosmetic.
  ButtonObject& Cosmetic(const std::string& id) {
    for (const Ref<ButtonObject>& button : ContainerUIInventoryObjects::Instance->ListButtonSelectObjects()) {
      if (button->SoObject()->ObjectCloudInventoryId() == id) return *button;
    }
    throw std::logic_error("no button for " + id);
  }
  WrapperEmpireCosmetics& Record() { return *PlayerCloudDataManager::Instance->CosmeticsOf(0); }
  WrapperEmpireCosmetics Stored() {
    return *rig.Shared<TestServices>()->records.Load(Authentication::Current().PlayerId()).CosmeticsOf(0);
  }

  Rig rig;
  std::optional<Hand> hand;
};

// Another section's preview takes the unit's place; coming back shows the unit chosen before, and nothing meant for a
// unit acts while none is shown. The same holds for the building section's building.
TEST_F(Customization, TheUnitSectionShowsItsUnitAgainAndNothingActsOnAUnitThatIsGone) {
  Open();
  EXPECT_EQ(Preview().ActualSoUnitCreateCostInPreview(),
            PanelEmpireCustomization::Instance->SoEmpireSelectedToCustomize()->arraySOUnitCreateCost[0])
      << "the first unit, pressed as the screen opens";
  PressUnit(kArcherButton);
  hand->Press("Levels/Level3");
  EXPECT_EQ(Preview().ActualLevelUnitInPreview(), 2);

  hand->Press("Sections/Buildings");
  rig.Run(1);
  EXPECT_FALSE(Preview().ActualSoUnitCreateCostInPreview());
  const std::string before = ToJson(Record());
  PanelEmpireUnitsCustomization::Instance->SetUnitLevel(0);
  PanelEmpireUnitsCustomization::Instance->SetUnitSelectedAsCaptain();
  ButtonSaveObjectsEquiped::Instance->OnButtonSaveObjectsEquiped();
  EXPECT_EQ(ToJson(Record()), before);

  hand->Press("Sections/Colour");
  rig.Run(1);
  EXPECT_GT(ChangeColorToAllUnitsAndBuildings::Instance->RenderersRecoloured(), 30u) << "every building and unit";
  // No colour saved yet: the picker starts at the one that the units wear without a choice.
  const Vec4 usual = Material::Named("lit").properties.at("_TeamColor");
  EXPECT_EQ(FindByName("Picker")->GetComponent<FlexibleColorPicker>()->GetColor().ToHex(),
            (Color{usual.r, usual.g, usual.b}.ToHex()));
  hand->Press("Sections/Units");
  rig.Run(1);
  const Ref<SOUnitCreateCost> archer =
      PanelEmpireCustomization::Instance->SoEmpireSelectedToCustomize()->arraySOUnitCreateCost[kArcherButton];
  EXPECT_EQ(Preview().ActualSoUnitCreateCostInPreview(), archer);
  EXPECT_EQ(Preview().ActualLevelUnitInPreview(), 2);

  // And so does the building section's: the building chosen there, flying its standard.
  hand->Press("Sections/Buildings");
  rig.Run(1);
  EXPECT_FALSE(Preview().ActualSoUnitCreateCostInPreview());
  const SceneObject& shown = Preview().GetObject().Child(0);
  EXPECT_TRUE(shown.Find("Crest")) << shown.name << " is no building";
}

// A chest's prize goes on the archers, an archer of the third generation leads, the empire turns green, and all of it
// is still there when the game starts again; what the player does not own is refused and changes nothing.
TEST_F(Customization, AChestsHelmetTheCaptainAndTheColourAreSavedAndKept) {
  Runtime& first = LaunchGame(rig);
  WaitForHome(rig);
  Services& services = *rig.Shared<TestServices>();
  const std::string player = Authentication::Current().PlayerId();
  services.balances.Credit(player, kSoftCurrencyId, 100'000);
  rig.Stop(first);

  // Chests until one gives a helmet of the legion. What a chest gives is worn from the next start on.
  Runtime& second = LaunchGame(rig);
  WaitForHome(rig);
  hand.emplace(rig);
  hand->Press("OpenChests");
  rig.Run(1);
  const auto wonHelmet = [&]() -> std::string {
    for (const char* id : {"HELMET_REVAZARORIV_LAUREL", "HELMET_REVAZARORIV_SUN_CREST"}) {
      if (services.inventory.Owns(player, id)) return id;
    }
    return "";
  };
  for (int chest = 0; chest < 60 && wonHelmet().empty(); ++chest) {
    hand->Press("PanelLootBoxGray/Open");
    rig.Run(2.5f);
  }
  const std::string won = wonHelmet();
  ASSERT_FALSE(won.empty());
  const std::string other =
      won == "HELMET_REVAZARORIV_LAUREL" ? "HELMET_REVAZARORIV_SUN_CREST" : "HELMET_REVAZARORIV_LAUREL";
  rig.Stop(second);

  Runtime& third = Open();
  PressUnit(kArcherButton);
  const bool ownsBoth = services.inventory.Owns(player, other);
  if (!ownsBoth) {
    // Not owned: shown on the archer, but not saved.
    hand->Tap(Cosmetic(other));
    EXPECT_FALSE(Cosmetic(other).ObjectIsUnlocked());
    hand->Press("SaveCosmetics");
    EXPECT_FALSE(Record().EquippedIn(kArchersHelmet) && *Record().EquippedIn(kArchersHelmet) == other);
  }
  // Another unit's own helmet is worn by it, so the archers cannot have it.
  hand->Tap(Cosmetic("HELMET_REVAZARORIV_SWORDSMAN"));
  EXPECT_TRUE(Cosmetic("HELMET_REVAZARORIV_SWORDSMAN").ObjectIsEquipedInAnotherUnit());
  hand->Press("SaveCosmetics");
  EXPECT_EQ(*Record().EquippedIn(kArchersHelmet), "HELMET_REVAZARORIV_ARCHER");

  hand->Tap(Cosmetic(won));
  EXPECT_TRUE(Cosmetic(won).ObjectIsUnlocked());
  hand->Press("SaveCosmetics");
  EXPECT_TRUE(ButtonSaveObjectsEquiped::Instance->ObjectAlreadyEquipedInThisUnit());
  hand->Press("Levels/Level3");
  hand->Press("Captain");
  // He stays captain when the toggle is tapped again, and the toggle says so.
  hand->Press("Captain");
  EXPECT_TRUE(FindByName("Captain")->GetComponent<UiToggle>()->IsOn());
  EXPECT_EQ(Record().indexUnitSelectedAsCaptain, kArcherButton);
  hand->Press("Sections/Colour");
  rig.Run(1);
  hand->Tap(*FindByName("Swatches")->Child(5).GetComponent<UiRect>());  // green
  hand->Press("SaveColour");
  hand->Press("LeaveCustomization");
  rig.Run(2);
  EXPECT_TRUE(FindByName("PanelListEmpires")->IsActive()) << "back once the services took the changes";

  const WrapperEmpireCosmetics stored = Stored();
  EXPECT_EQ(*stored.EquippedIn(kArchersHelmet), won);
  EXPECT_EQ(stored.indexUnitSelectedAsCaptain, kArcherButton);
  EXPECT_EQ(stored.unitCaptainLevelIndex, 2);
  EXPECT_EQ(stored.empireCustomColor, "3E9E4F");

  // Kept: the next start shows them, on the home screen's captain and in the screen.
  rig.Stop(third);
  Open();
  EXPECT_EQ(*Record().EquippedIn(kArchersHelmet), won);
  EXPECT_EQ(Record().empireCustomColor, "3E9E4F");
  PressUnit(kArcherButton);
  EXPECT_FALSE(FindByName("Captain")->GetComponent<UiToggle>()->IsOn()) << "at another level";
  hand->Press("Levels/Level3");
  EXPECT_TRUE(FindByName("Captain")->GetComponent<UiToggle>()->IsOn()) << "at the captain's level";
  const Ref<CosmeticEquipablesReferences> references = Preview().RefCosmeticEquipablesReferences();
  EXPECT_EQ(references->ListSetupCosmeticEquipableOfObjectType()
                .at(0)
                ->ActualSOObjectCosmeticEquipable()
                ->ObjectCloudInventoryId(),
            won);
}

// The home screen's captain is dressed anew as the player leaves the screen, not only at the next start.
TEST_F(Customization, TheHomeScreensCaptainIsTheOneJustChosen) {
  Open();
  const auto standing = [] {
    std::vector<const Model*> helmets;
    for (const auto& scenery : FindAllByType<CreateDummyUnitCaptainMainScreenEmpireSelected>()) {
      if (!scenery->GetObject().IsActive()) continue;
      for (const SceneObject* figure : scenery->GetObject().Find("Captain")->Children()) {
        helmets.push_back(figure->Find("Helmet")->GetComponentsInChildren<MeshRenderer>().at(0)->model.Get());
      }
    }
    return helmets;
  };
  const auto helmetOf = [](const char* id) {
    return DictionaryObjectCosmeticEquipable::Instance->Find(id)
        ->ArrayWrapperCosmeticEquipable()
        .at(0)
        .meshLowQuality.Get();
  };
  ASSERT_THAT(standing(), testing::ElementsAre(helmetOf("HELMET_REVAZARORIV_HERO")));
  PressUnit(kArcherButton);
  hand->Press("Captain");
  hand->Press("LeaveCustomization");
  rig.Run(2);
  ASSERT_TRUE(FindByName("PanelListEmpires")->IsActive());
  EXPECT_THAT(standing(), testing::ElementsAre(helmetOf("HELMET_REVAZARORIV_ARCHER")));
}

// An old or damaged copy of the record may hold what the empire cannot wear: a building's standard on a head, an item
// that the game does not know, a level past the captain's last and no colour. The home screen's captain, the preview
// and the colour view show the empire's defaults in its place, where they showed no captain or stopped.
TEST_F(Customization, WhatTheEmpireCannotWearIsShownInItsDefaults) {
  Runtime& first = LaunchGame(rig);
  WaitForHome(rig);
  WrapperEmpireCosmetics& empire = Record();
  empire.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId[kArchersHelmet] = "CREST_REVAZARORIV_AQUILA";
  empire.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId["revazarorivspearmanHelmet"] = "HELMET_OF_NOBODY";
  empire.indexUnitSelectedAsCaptain = kArcherButton;
  empire.unitCaptainLevelIndex = 9;
  empire.empireCustomColor = "not a colour";
  PlayerCloudDataManager::Instance->CachePlayerCloudDataInPlayerPrefs();
  rig.Stop(first);

  LaunchGame(rig);
  WaitForHome(rig);
  rig.Run(1);
  const Model* plain = DictionaryObjectCosmeticEquipable::Instance->Find("HELMET_REVAZARORIV_ARCHER")
                           ->ArrayWrapperCosmeticEquipable()
                           .at(0)
                           .meshLowQuality.Get();
  size_t captains = 0;
  for (const auto& scenery : FindAllByType<CreateDummyUnitCaptainMainScreenEmpireSelected>()) {
    if (!scenery->GetObject().IsActive()) continue;
    const SceneObject& stand = *scenery->GetObject().Find("Captain");
    ASSERT_EQ(stand.Children().size(), 1u) << "the archer stands, at his first level";
    const SceneObject& figure = stand.Child(0);
    EXPECT_TRUE(figure.IsActive());
    EXPECT_EQ(figure.Find("Helmet")->GetComponentsInChildren<MeshRenderer>().at(0)->model.Get(), plain);
    ++captains;
  }
  EXPECT_EQ(captains, 1u);

  OpenScreen();
  PressUnit(kArcherButton);
  EXPECT_EQ(Preview()
                .RefCosmeticEquipablesReferences()
                ->ListSetupCosmeticEquipableOfObjectType()
                .at(0)
                ->ActualSOObjectCosmeticEquipable()
                ->ObjectCloudInventoryId(),
            "HELMET_REVAZARORIV_ARCHER");
  hand->Press("Sections/Colour");
  rig.Run(1);
  EXPECT_GT(ChangeColorToAllUnitsAndBuildings::Instance->RenderersRecoloured(), 30u) << "every building and unit";
}

}  // namespace
}  // namespace varnokast
