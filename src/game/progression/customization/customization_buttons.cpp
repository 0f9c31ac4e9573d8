/*
 * Runs the buttons of the customization screen: choosing a unit or building to preview, trying
 * cosmetics on, and saving cosmetics or the empire colour. Pressing a unit loads it into the
 * preview, filters the inventory by the object types it takes, then refreshes the cosmetic buttons
 * still shown. Choosing a cosmetic changes the preview and the button marks, while the player's
 * record changes when a save button is pressed. The current unit, building and cosmetic per type
 * are shared among the buttons, so that a new choice can unmark the one before.
 */
#include "game/progression/customization/customization_buttons.h"

#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/account/cloud/save_cloud_data_manager.h"
#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/progression/cosmetics/cosmetic_equipables_references.h"
#include "game/progression/cosmetics/empire_cosmetics.h"
#include "game/progression/customization/panel_empire_customization.h"
#include "game/progression/customization/preview_object_3d_customization.h"
#include "game/progression/inventory/dictionary_inventory_objects.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

// Call it once the customization panel exists and has been given an empire.
uint8_t EmpireId() { return PanelEmpireCustomization::Instance->EmpireIdSelectedToCustomize(); }

/// The owner name id of the unit in the preview; empty when it shows none.
std::string PreviewedOwner() {
  const Ref<SOUnitCreateCost>& unit = PreviewObject3DCustomization::Instance->ActualSoUnitCreateCostInPreview();
  if (!unit) return "";
  // The first generation names the owner whatever level is previewed, so a unit's cosmetics are
  // kept once for all its levels: viewing level 2 gives the same id as viewing level 0.
  return GetOwnerNameIdFromScriptableObject(unit->prefabUnit->arraySoUnitBattlePerGeneration.at(0).Get());
}

void Punch(SceneObject& object) {
  // Back to full size first, so that a punch started while an earlier one is still swinging does
  // not build on a half-changed scale.
  object.SetLocalScale(Vec3(1));
  PunchScale(object, 0.15f, 0.15f, 10, 1);
}

}  // namespace

// Starts with the unit's general icon, which SetupIconUnit may then replace with that of the
// previewed level.
void ButtonSelectUnitToCustomization::Setup(const Ref<SOUnitCreateCost>& unit) {
  soUnitCreateCost = unit;
  imageIconUnit->sprite = unit->icon;
}

void ButtonSelectUnitToCustomization::SetupIconUnit() {
  const auto& generations = soUnitCreateCost->prefabUnit->arraySoUnitBattlePerGeneration;
  const size_t level = PreviewObject3DCustomization::Instance->ActualLevelUnitInPreview();
  // A unit with fewer generations than the previewed level keeps the sprite it has: with 2
  // generations and level 3, nothing changes.
  if (level < generations.size()) imageIconUnit->sprite = generations[level]->spriteUnitType;
}

// Each button compares itself with the shared choice, so after a change both the old and the new
// button must be asked.
void ButtonSelectUnitToCustomization::EnableImageButtonSelected() {
  imageButtonSelected->SetActive(actualButtonSelectUnitToCustomizationSelected->Get() == this);
}

void ButtonSelectUnitToCustomization::OnButtonPressed() {
  Log("OnButtonPressed");
  PreviewObject3DCustomization& preview = *PreviewObject3DCustomization::Instance;
  const int generations = static_cast<int>(soUnitCreateCost->prefabUnit->arraySoUnitBattlePerGeneration.size());
  // The level carries over from the unit previewed before, cut to what this one has: level 4 on a
  // unit with 3 generations becomes 2. The unit needs at least one generation.
  const auto level = static_cast<uint8_t>(std::min<int>(generations - 1, preview.ActualLevelUnitInPreview()));
  preview.SetupUnitToCustomizeCosmetics(soUnitCreateCost, level);
  preview.SetupInitialUnitCosmetics();
  // Copied before the shared choice is overwritten; afterwards the former button no longer equals
  // the choice and hides its mark.
  const Ref<ButtonSelectUnitToCustomization> previous = *actualButtonSelectUnitToCustomizationSelected;
  *actualButtonSelectUnitToCustomizationSelected = this;
  if (previous) previous->EnableImageButtonSelected();
  EnableImageButtonSelected();
  Punch(imageIconUnit->GetObject());

  ContainerUIInventoryObjects& inventory = *ContainerUIInventoryObjects::Instance;
  // The filter has to be in place before the cosmetic buttons are refreshed, because inactive
  // buttons skip their refresh and are left out of the save status.
  inventory.DisableAllObjectTypeFilters();
  inventory.SetActualObjectTypeFilter(soUnitCreateCost->arraySoObjectType);
  inventory.SetObjectTypeFilterToButtonObjectType(soUnitCreateCost->arraySoObjectType);
  SetupUnlockedAndSelectedStateOfButtonObjectEquipableInUnitBattle();
  PanelEmpireUnitsCustomization& units = *PanelEmpireUnitsCustomization::Instance;
  // The toggles are shown for this unit's generations before the one for the current level is
  // turned on. The level is read from the preview again, since the cut above may have lowered it.
  units.SetupQuantityLevels(generations);
  units.ActivateToggleRelativeToActualUnitLevel(preview.ActualLevelUnitInPreview());
  // Needed even though choosing a cosmetic updates the status too: a unit with nothing equipped
  // triggers no such choice.
  ButtonSaveObjectsEquiped::Instance->UpdateSaveStatus();
}

void ButtonSelectUnitToCustomization::SetupUnlockedAndSelectedStateOfButtonObjectEquipableInUnitBattle() {
  for (const Ref<ButtonObject>& button : ContainerUIInventoryObjects::Instance->ListButtonSelectObjects()) {
    // The inventory list may hold other kinds of button, which the cast passes over.
    if (const auto equipable = button.As<ButtonObjectEquipableInUnitBattle>())
      equipable->SetupButtonUnlockedAndSelected();
  }
}

void ButtonSelectBuildingToCustomization::Setup(const Ref<SOBuildingCreateCost>& building) {
  soBuildingCreateCost = building;
}

void ButtonSelectBuildingToCustomization::SetupIconBuilding() {
  imageIconBuilding->sprite = soBuildingCreateCost->icon;
}

void ButtonSelectBuildingToCustomization::EnableImageButtonSelected() {
  imageButtonSelected->SetActive(actualButtonSelectBuildingToCustomizationSelected->Get() == this);
}

Sequence ButtonSelectBuildingToCustomization::CouPressIfNoneIsSelected() {
  // The frame's wait lets whoever created the button finish its Setup. When several buttons wait
  // together, the first to resume finds no choice and presses itself, and the others then see that
  // choice and do nothing.
  co_await NextFrame();
  if (!*actualButtonSelectBuildingToCustomizationSelected) OnButtonPressed();
}

void ButtonSelectBuildingToCustomization::OnButtonPressed() {
  // Unlike a unit, a building sets no new filter after clearing the old one.
  ContainerUIInventoryObjects::Instance->DisableAllObjectTypeFilters();
  const Ref<ButtonSelectBuildingToCustomization> previous = *actualButtonSelectBuildingToCustomizationSelected;
  *actualButtonSelectBuildingToCustomizationSelected = this;
  if (previous) previous->EnableImageButtonSelected();
  EnableImageButtonSelected();
  Punch(imageIconBuilding->GetObject());
  PreviewObject3DCustomization::Instance->SetupBuildingToCustomizeCosmetics(*soBuildingCreateCost);
}

// The enabled state of the image is itself the selection; there is no separate flag to keep in
// step.
bool ButtonObjectEquipableInUnitBattle::ButtonIsSelected() const { return imageButtonSelectedStatus->IsEnabled(); }

void ButtonObjectEquipableInUnitBattle::SetButtonIsSelected(bool selected) {
  imageButtonSelectedStatus->SetEnabled(selected);
}

bool ButtonObjectEquipableInUnitBattle::IsEquipedOnPreviewedUnit() const {
  const std::string owner = PreviewedOwner();
  // With no unit in the preview the answer is no, and the record is not asked.
  return !owner.empty() &&
         PlayerCloudDataManager::Instance->GetIfObjectCloudInventoryIdOfThisIsEquipedInUnitBattle(
             EmpireId(), owner, SoObjectType()->SoObjectTypeName(), SoObject()->ObjectCloudInventoryId());
}

void ButtonObjectEquipableInUnitBattle::SetupButtonUnlockedAndSelected() {
  // Buttons hidden by the filter keep their old state until a refresh finds them active.
  if (!GetObject().IsActive()) return;
  const std::string owner = PreviewedOwner();
  const std::string& id = SoObject()->ObjectCloudInventoryId();
  PlayerCloudDataManager& record = *PlayerCloudDataManager::Instance;
  const bool here = IsEquipedOnPreviewedUnit();
  // Both states are set before the equipped cosmetic is selected below, because
  // OnButtonSelectObject reads them to choose its message.
  SetObjectIsUnlocked(record.GetIfCosmeticOfUnitBattleIsUnlocked(EmpireId(), id));
  SetObjectIsEquipedInAnotherUnit(record.GetIfObjectCloudInventoryIdOfThisIsEquipedInAnyUnitBattle(
      EmpireId(), owner, SoObjectType()->SoObjectTypeName(), id));
  // What the record has on this unit goes through the same path as a tap, so the preview, the mark
  // and the choice for its type agree.
  if (here) OnButtonSelectObject();
}

void ButtonObjectEquipableInUnitBattle::OnButtonSelectObject() {
  const PreviewObject3DCustomization& preview = *PreviewObject3DCustomization::Instance;
  // A locked cosmetic, or one worn elsewhere, can still be tried on and marked; it is saving that
  // refuses it. Without references in the preview nothing is put on or marked.
  if (const auto& references = preview.RefCosmeticEquipablesReferences()) {
    if (const auto slot = references->GetSetupCosmeticOfObjectType(SoObjectType())) {
      slot->SetCosmeticInSceneLobbyPreview(SoObject().As<SOObjectCosmeticEquipable>());
    }
    Punch(GetObject());
    ChangeButtonSelectedState();
  }
  ButtonSaveObjectsEquiped::Instance->UpdateSaveStatus();
  // Being equipped elsewhere takes precedence: a cosmetic that is also locked shows just this
  // message.
  if (ObjectIsEquipedInAnotherUnit()) {
    PanelTextMessageToPlayer::Instance->SetMessageToPlayer(localizedStringObjectIsEquipedInAnotherUnit.Get());
  } else if (!ObjectIsUnlocked()) {
    PanelTextMessageToPlayer::Instance->SetMessageToPlayer(localizedStringObjectUnlocked.Get());
  }
}

void ButtonObjectEquipableInUnitBattle::ChangeButtonSelectedState() {
  // A reference into the map, so the assignment below is stored there. A type met for the first
  // time gets an empty entry, and then there is no former button to unmark.
  Ref<ButtonObjectEquipableInUnitBattle>& chosen =
      (*dictionarySOObjectType_ButtonObjectEquipable)[SoObjectType().Get()];
  // With A chosen for a type, tapping B unmarks A and stores B; tapping B again skips this line
  // and leaves it marked. Choices of other types are untouched.
  if (chosen && chosen.Get() != this) chosen->SetButtonIsSelected(false);
  chosen = this;
  SetButtonIsSelected(true);
}

std::vector<Ref<ButtonObjectEquipableInUnitBattle>> ButtonSaveObjectsEquiped::Selected() const {
  std::vector<Ref<ButtonObjectEquipableInUnitBattle>> selected;
  // Looks at the container's direct children only. The selection is gathered anew on each call, so
  // it follows the filter and the marks without a list to maintain.
  for (SceneObject* child : transformContainerObjects->Children()) {
    if (!child->IsActive()) continue;
    const auto button = child->GetComponent<ButtonObjectEquipableInUnitBattle>();
    if (button && button->ButtonIsSelected()) selected.push_back(button);
  }
  return selected;
}

// Reads every state again from the selected buttons, so it can be called after any change, in any
// order and repeatedly.
void ButtonSaveObjectsEquiped::UpdateSaveStatus() {
  const auto selected = Selected();
  cantSaveBecauseObjectLocked =
      std::ranges::any_of(selected, [](const auto& button) { return !button->ObjectIsUnlocked(); });
  cantSaveBecauseObjectEquipedInAnotherUnit =
      std::ranges::any_of(selected, [](const auto& button) { return button->ObjectIsEquipedInAnotherUnit(); });
  goImageCantSave->SetActive(cantSaveBecauseObjectLocked || cantSaveBecauseObjectEquipedInAnotherUnit);
  // With nothing selected this is true, so the button reads as equipped and dimmed. With two
  // selected and one of them equipped it is false, and the save shows as pending.
  objectAlreadyEquipedInThisUnit =
      std::ranges::all_of(selected, [](const auto& button) { return button->IsEquipedOnPreviewedUnit(); });
  goImageSaved->SetActive(objectAlreadyEquipedInThisUnit);
  goImageSavePending->SetActive(!objectAlreadyEquipedInThisUnit);
  textEquipedStatus->SetText(objectAlreadyEquipedInThisUnit ? localizedStringEquiped : localizedStringEquip);
  canvasGroup->alpha = objectAlreadyEquipedInThisUnit ? 0.75f : 1;
}

// Refuses in two passes, equipped elsewhere first and locked second, so that the player gets one
// message at a time. Each pass goes through all the buttons before returning, so every offending
// one gives its feedback. An empty selection is accepted.
bool ButtonSaveObjectsEquiped::CanSaveEquipedObjects() {
  const auto selected = Selected();
  bool refused = false;
  for (const auto& button : selected) {
    if (!button->ObjectIsEquipedInAnotherUnit()) continue;
    button->FeedbackObjectIsEquipedInAnotherUnit();
    refused = true;
  }
  if (refused) {
    PanelTextMessageToPlayer::Instance->SetMessageToPlayer(
        localizedStringObjectsEquipedAreAlreadyEquipedInOtherUnit.Get());
    CanvasSoundManager::Instance->PlaySoundWrong();
    return false;
  }
  for (const auto& button : selected) {
    // Despite the names of the feedback and the message below, this branch is for cosmetics that
    // are not unlocked.
    if (button->ObjectIsUnlocked()) continue;
    button->FeedbackObjectIsUnlocked();
    refused = true;
  }
  if (refused) {
    PanelTextMessageToPlayer::Instance->SetMessageToPlayer(localizedStringObjectsEquipedAreUnlocked.Get());
    CanvasSoundManager::Instance->PlaySoundWrong();
    return false;
  }
  return true;
}

std::string ButtonSaveObjectsEquiped::GetCosmeticOwnerNameId() const { return PreviewedOwner(); }

void ButtonSaveObjectsEquiped::OnButtonSaveObjectsEquiped() {
  // What the preview no longer shows has nothing to be saved for.
  const std::string owner = GetCosmeticOwnerNameId();
  // The owner is tested first, so pressing with no unit previewed ends without feedback, message
  // or sound.
  if (owner.empty() || !CanSaveEquipedObjects()) return;
  std::vector<CosmeticChoice> choices;
  for (const auto& button : Selected()) {
    // One choice per selected button, each naming the unit, the object type and the cosmetic, so
    // that a single call saves the whole outfit.
    choices.push_back(
        {owner, button->SoObjectType()->SoObjectTypeName(), button->SoObject()->ObjectCloudInventoryId()});
  }
  PlayerCloudDataManager::Instance->SaveAllObjectEquipedOfEmpireId(EmpireId(), choices);
  UpdateSaveStatus();
}

void ButtonSaveColorSelected::OnEnable() {
  refFlexibleColorPicker->onColorChange.Add({this, &ButtonSaveColorSelected::UpdateSaveStatus});
  // The picker reports changes; this first call sets the status for the colour it already has.
  UpdateSaveStatus(refFlexibleColorPicker->GetColor());
}

void ButtonSaveColorSelected::OnDisable() {
  // Matches the Add in OnEnable, so that enabling again does not register twice. The picker may be
  // gone already when the screen is torn down.
  if (refFlexibleColorPicker) refFlexibleColorPicker->onColorChange.RemoveAllOf(this);
}

void ButtonSaveColorSelected::UpdateSaveStatus(Color color) {
  const std::string hex = color.ToHex();
  const std::optional<std::string> saved = PlayerCloudDataManager::Instance->GetColorHexagesimalOfEmpireId(EmpireId());
  // Colours are compared as hex text, the form in which they are saved. An empire with no saved
  // colour counts as pending whatever the picker shows.
  colorPedingToSave = !saved || *saved != hex;
  cantSaveBecauseColorExilirLocked =
      soObjectColorExilir && !DictionaryInventoryObjects::Instance->GetIfPlayerHaveObjectInInventory(
                                 soObjectColorExilir->ObjectCloudInventoryId());
  goImageCantSave->SetActive(cantSaveBecauseColorExilirLocked);
  goImageSavePending->SetActive(colorPedingToSave);
  goImageSaved->SetActive(!colorPedingToSave);
  canvasGroup->alpha = colorPedingToSave ? 1 : 0.75f;
}

void ButtonSaveColorSelected::OnButtonSaveColorSelected() {
  // Read once, so that the colour saved and the colour the status is checked against are the same.
  const Color color = refFlexibleColorPicker->GetColor();
  SaveCloudDataManager::Instance->SaveEmpireCustomColor(EmpireId(), color.ToHex());
  UpdateSaveStatus(color);
}

}  // namespace varnokast
