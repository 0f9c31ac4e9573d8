/*
 * Runs the customization panel of one empire, from the list of empires to its sections for units,
 * buildings, standard and colour, and back. Setup stores the empire that the other methods read,
 * and enabling the panel shows the preview and opens the units section. The unit and building
 * lists are built when their container is empty and kept while the player moves between sections;
 * disabling the panel clears them, so that the next empire gets its own. Leaving goes through a
 * cloud save before the list of empires returns.
 */
#include "game/progression/customization/panel_empire_customization.h"

#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/account/cloud/save_cloud_data_manager.h"
#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/battle_setup/empires/so_empire.h"
#include "game/progression/cosmetics/empire_cosmetics.h"
#include "game/progression/customization/customization_buttons.h"
#include "game/progression/customization/preview_object_3d_customization.h"
#include "game/shell/home/activate_main_screen_empire_selected.h"
#include "game/shell/home/camera_movement_main_screen.h"
#include "game/shell/home/panel_list_empires.h"
#include "game/shell/home/transition_animation.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "platform/ui/controls/ui_toggle.h"

namespace varnokast {

// Valid once Setup has been given an empire.
uint8_t PanelEmpireCustomization::EmpireIdSelectedToCustomize() const { return soEmpireSelectedToCustomize->empireId; }

std::optional<WrapperEmpireCosmetics> PanelEmpireCustomization::CosmeticsOfEmpireSelected() const {
  const WrapperEmpireCosmetics* cosmetics =
      PlayerCloudDataManager::Instance->CosmeticsOf(EmpireIdSelectedToCustomize());
  // No record for the empire gives an empty result; otherwise the recorded cosmetics are returned
  // as checked against the empire itself.
  if (!cosmetics) return std::nullopt;
  return CheckedEmpireCosmetics(*cosmetics, *soEmpireSelectedToCustomize);
}

void PanelEmpireCustomization::Setup(const Ref<SOEmpire>& empire) {
  // Stored before anything is shown, because the panel reads the empire as soon as it is enabled.
  soEmpireSelectedToCustomize = empire;
  if (transitionAnimationFromListEmpiresToEmpireCustomization) {
    transitionAnimationFromListEmpiresToEmpireCustomization->ExecuteTransition();
  } else {
    ShowEmpireCustomization();
  }
}

void PanelEmpireCustomization::ShowEmpireCustomization() {
  PanelListEmpires::Instance->ClosePanel();
  OpenPanel();
}

Ref<SceneObject> PanelEmpireCustomization::PreviewView() {
  const Ref<PreviewObject3DCustomization> preview = FindByType<PreviewObject3DCustomization>();
  // The parent is switched rather than the preview itself, so that everything under it shows and
  // hides together.
  return preview ? preview->GetObject().Parent() : Ref<SceneObject>{};
}

void PanelEmpireCustomization::OnEnable() {
  // The view comes first, as the units section opened below works on the preview inside it.
  if (const Ref<SceneObject> view = PreviewView()) view->SetActive(true);
  // The toggle is set without notice, so its handler does not run by itself and is called on the
  // next line.
  EnableTogglesCustomizationSections(0);
  OnToggleShowEmpireUnits();
}

void PanelEmpireCustomization::OnDisable() {
  // Either panel may already be gone when the scene is torn down, hence the tests.
  if (PanelEmpireUnitsCustomization::Instance) PanelEmpireUnitsCustomization::Instance->ClearUnitsEmpireToCustomize();
  if (PanelEmpireBuildingsCustomization::Instance)
    PanelEmpireBuildingsCustomization::Instance->ClearBuildingsEmpireToCustomize();
  if (const Ref<SceneObject> view = PreviewView()) view->SetActive(false);
}

void PanelEmpireCustomization::EnableTogglesCustomizationSections(int index) {
  // An index outside the array throws instead of being ignored.
  arrayTogglesCustomizationSections.at(index)->SetOnWithoutNotice(true);
}

void PanelEmpireCustomization::OnToggleShowEmpireUnits() {
  panelUnits->OpenPanel();
  PanelEmpireUnitsCustomization::Instance->ShowUnitsOfEmpireSelectedToCustomization();
  panelBuildings->CloseIfShown();
  panelStandarte->CloseIfShown();
  panelColor->CloseIfShown();
  // Removes the models that the colour section lays out before the scenery for a single unit or
  // building is set up.
  PreviewObject3DCustomization::Instance->CleanAllBuildingAndUnitsToCustomizeColors();
  PreviewObject3DCustomization::Instance->SetupContainerEnviromentPreviewBuildingUnit();
}

void PanelEmpireCustomization::OnToggleShowEmpireBuildings() {
  panelUnits->CloseIfShown();
  panelBuildings->OpenPanel();
  panelStandarte->CloseIfShown();
  panelColor->CloseIfShown();
  PreviewObject3DCustomization::Instance->CleanAllBuildingAndUnitsToCustomizeColors();
  PreviewObject3DCustomization::Instance->SetupContainerEnviromentPreviewBuildingUnit();
}

// Leaves the preview as the section before had it.
void PanelEmpireCustomization::OnToggleShowEmpireStandarte() {
  panelUnits->CloseIfShown();
  panelBuildings->CloseIfShown();
  panelStandarte->OpenPanel();
  panelColor->CloseIfShown();
}

void PanelEmpireCustomization::OnToggleShowEmpireColor() {
  panelUnits->CloseIfShown();
  panelBuildings->CloseIfShown();
  // The standard stays open beside the picker in this section.
  panelStandarte->OpenPanel();
  panelColor->OpenPanel();
  PreviewObject3DCustomization& preview = *PreviewObject3DCustomization::Instance;
  preview.SetupContainerEnviromentPreviewEmpire();
  // Cleared before being laid out, so that entering the section again does not add a second set of
  // models.
  preview.CleanAllBuildingAndUnitsToCustomizeColors();
  preview.SetupAllBuildingAndUnitsToCustomizeColors();
  ChangeColorToAllUnitsAndBuildings::Instance->Listen(*FindByType<FlexibleColorPicker>());
  // The order matters: materials can be gathered only from models already laid out, and the saved
  // colour is applied to the materials gathered here.
  ChangeColorToAllUnitsAndBuildings::Instance->GetAllMaterialsFromUnitsAndBuildings();
  ChangeColorToAllUnitsAndBuildings::Instance->SetColorFromPlayerDataCloud();
  if (CameraMovementMainScreen::Instance) CameraMovementMainScreen::Instance->ResetZoomToMax();
}

void PanelEmpireCustomization::ButtonBack() {
  // The way back is the save's callback, so the transition starts when the save calls it and not
  // at the tap.
  SaveCloudDataManager::Instance->SavePlayerCloudDataInCloudCode(
      {this, &PanelEmpireCustomization::PlayTransitionToListEmpires});
}

void PanelEmpireCustomization::PlayTransitionToListEmpires() {
  if (transitionAnimationFromEmpireCustomizationToListEmpires) {
    transitionAnimationFromEmpireCustomizationToListEmpires->ExecuteTransition();
  } else {
    ReturnToListEmpires();
  }
}

void PanelEmpireCustomization::ReturnToListEmpires() {
  ClosePanel();
  // The empire's scenery is shown anew, so that its captain and colour are those just saved.
  if (ActivateMainScreenEmpireSelected::Instance) ActivateMainScreenEmpireSelected::Instance->ActivateEmpire();
  PanelListEmpires::Instance->OpenPanelEnableButtonsSelectEmpire();
}

Sequence PanelEmpireUnitsCustomization::CouWaitUntilPreviewObject3DCustomizationIsEnabled() {
  // The preview's view may have been activated just before, so wait until its instance is there;
  // all that follows relies on it.
  co_await Until([] { return static_cast<bool>(PreviewObject3DCustomization::Instance); });
  // Buttons in the container mean that this empire's list is already built; building again would
  // double it.
  if (!transformContainerEmpireUnits->Children().empty()) {
    // Back from another section, whose preview replaced the unit's: the unit chosen before comes back.
    if (const Ref<ButtonSelectUnitToCustomization> selected =
            *ButtonSelectUnitToCustomization::actualButtonSelectUnitToCustomizationSelected) {
      selected->OnButtonPressed();
    }
    co_return;
  }
  const SOEmpire& empire = *PanelEmpireCustomization::Instance->SoEmpireSelectedToCustomize();
  for (size_t index = 0; index < empire.arraySOUnitCreateCost.size(); ++index) {
    ButtonSelectUnitToCustomization& button =
        Instantiate(prefabButtonSelectUnitToCustomization, {.parent = transformContainerEmpireUnits});
    button.Setup(empire.arraySOUnitCreateCost[index]);
    button.SetupIconUnit();
    listSoUnitCreateCost.push_back(button);
    // Only the first unit gets the default press. The loop does not pause, so by the next frame
    // all the buttons exist and are set up.
    if (index == 0) StartSequence(CouSelectDefaultUnitWhenCustomizationToUnitsIsOpen(button));
  }
}

Sequence PanelEmpireUnitsCustomization::CouSelectDefaultUnitWhenCustomizationToUnitsIsOpen(
    Ref<ButtonSelectUnitToCustomization> button) {
  co_await NextFrame();
  // The panel may be closed during that frame and its buttons destroyed, which leaves the
  // reference empty.
  if (button) button->OnButtonPressed();
}

void PanelEmpireUnitsCustomization::SetupQuantityLevels(int count) {
  // Everything is hidden first, so a unit with fewer levels does not keep the toggles of the one
  // before. With 5 toggles, a count of 3 shows indices 0 to 2, and a count of 6 shows all 5.
  for (const Ref<UiToggle>& toggle : arrayTogglesUnitLevels) toggle->GetObject().SetActive(false);
  for (int index = 0; index < count && index < std::ssize(arrayTogglesUnitLevels); ++index) {
    arrayTogglesUnitLevels[index]->GetObject().SetActive(true);
  }
}

void PanelEmpireUnitsCustomization::ActivateToggleRelativeToActualUnitLevel(int level) {
  // Set without notice, so that matching the toggle to the preview does not set the level a second
  // time. A level with no toggle is ignored.
  if (level < std::ssize(arrayTogglesUnitLevels)) arrayTogglesUnitLevels[level]->SetOnWithoutNotice(true);
}

void PanelEmpireUnitsCustomization::OnToggleLevel(bool on) {
  // Switching levels can report both the toggle going off and the one coming on; acting on the
  // latter alone sets the level once.
  if (!on) return;
  for (size_t index = 0; index < arrayTogglesUnitLevels.size(); ++index) {
    // The position of the toggle is the level: the third toggle gives level 2.
    if (arrayTogglesUnitLevels[index]->IsOn()) return SetUnitLevel(static_cast<int>(index));
  }
}

void PanelEmpireUnitsCustomization::SetUnitLevel(int level) {
  PreviewObject3DCustomization& preview = *PreviewObject3DCustomization::Instance;
  // Only a unit that the preview shows has levels to show.
  if (!preview.ActualSoUnitCreateCostInPreview()) return;
  preview.SetUnitLevelInLobbyPreview(static_cast<uint8_t>(level));
  // The icons read the level from the preview, so they are refreshed after it is set. Units
  // without that level keep their present icon.
  for (const Ref<ButtonSelectUnitToCustomization>& button : listSoUnitCreateCost) button->SetupIconUnit();
  ButtonSelectUnitToCustomization::SetupUnlockedAndSelectedStateOfButtonObjectEquipableInUnitBattle();
  ButtonSaveObjectsEquiped::Instance->UpdateSaveStatus();
}

void PanelEmpireUnitsCustomization::OnToggleCaptain(bool on) {
  if (on) return SetUnitSelectedAsCaptain();
  // An empire always has a captain: a tap on the chosen one leaves him chosen, and the toggle says so again.
  const Ref<SOUnitCreateCost>& unit = PreviewObject3DCustomization::Instance->ActualSoUnitCreateCostInPreview();
  if (unit) UpdateStatusToggleUnitCaptain(*unit);
}

// A captain is a unit at a given level: the record takes the unit's position in the empire's array
// together with the level previewed.
void PanelEmpireUnitsCustomization::SetUnitSelectedAsCaptain() {
  const PreviewObject3DCustomization& preview = *PreviewObject3DCustomization::Instance;
  if (!preview.ActualSoUnitCreateCostInPreview()) return;
  const SOEmpire& empire = *PanelEmpireCustomization::Instance->SoEmpireSelectedToCustomize();
  uint8_t index = 0;
  for (size_t each = 0; each < empire.arraySOUnitCreateCost.size(); ++each) {
    if (empire.arraySOUnitCreateCost[each] == preview.ActualSoUnitCreateCostInPreview())
      index = static_cast<uint8_t>(each);
  }
  SaveCloudDataManager::Instance->SaveEmpireUnitCaptain(empire.empireId, index, preview.ActualLevelUnitInPreview());
}

void PanelEmpireUnitsCustomization::UpdateStatusToggleUnitCaptain(const SOUnitCreateCost& unit) {
  const uint8_t empireId = PanelEmpireCustomization::Instance->EmpireIdSelectedToCustomize();
  PlayerCloudDataManager& record = *PlayerCloudDataManager::Instance;
  const Ref<SOEmpire> empire = (*DictionarySOEmpiresLobby::Instance)[empireId];
  const uint8_t captain = record.GetIndexUnitSelectedAsCaptain(empireId);
  // The recorded position is checked against the array before use. Unit and level must both match:
  // with unit 2 at level 1 as captain, previewing unit 2 at level 0 leaves the toggle off.
  const bool isCaptain = empire && captain < empire->arraySOUnitCreateCost.size() &&
                         empire->arraySOUnitCreateCost[captain].Get() == &unit &&
                         record.GetLevelUnitSelectedAsCaptain(empireId) ==
                             PreviewObject3DCustomization::Instance->ActualLevelUnitInPreview();
  toggleUnitCaptain->SetOnWithoutNotice(isCaptain);
}

void PanelEmpireUnitsCustomization::ClearUnitsEmpireToCustomize() {
  // Destroyed at once and not at the end of the frame, since a container that still has children
  // would be taken for a list already built.
  for (const Ref<ButtonSelectUnitToCustomization>& button : listSoUnitCreateCost) DestroyImmediate(button->GetObject());
  listSoUnitCreateCost.clear();
}

void PanelEmpireBuildingsCustomization::OnEnable() {
  const Ref<SOEmpire>& empire = PanelEmpireCustomization::Instance->SoEmpireSelectedToCustomize();
  if (!transformContainerEmpireBuildings->Children().empty()) {
    // Back from another section, whose preview replaced the building's: the building chosen before comes back.
    if (const Ref<ButtonSelectBuildingToCustomization> selected =
            *ButtonSelectBuildingToCustomization::actualButtonSelectBuildingToCustomizationSelected) {
      selected->OnButtonPressed();
    }
    return;
  }
  // The panel can be enabled before an empire has been chosen; the list then stays empty.
  if (!empire) return;
  for (const Ref<SOBuildingCreateCost>& building : empire->arraySOBuildingsCreateCost) {
    ButtonSelectBuildingToCustomization& button =
        Instantiate(prefabButtonSelectBuildingToCustomization, {.parent = transformContainerEmpireBuildings});
    // No button is pressed here: on first opening, the buttons' own start sequences choose one a
    // frame later.
    button.Setup(building);
    button.SetupIconBuilding();
  }
}

void PanelEmpireBuildingsCustomization::ClearBuildingsEmpireToCustomize() {
  // The pointers are copied first, because destroying a button changes the list of children being
  // walked.
  std::vector<SceneObject*> buttons(transformContainerEmpireBuildings->Children().begin(),
                                    transformContainerEmpireBuildings->Children().end());
  for (SceneObject* button : buttons) DestroyImmediate(*button);
}

}  // namespace varnokast
