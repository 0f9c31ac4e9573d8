/*
 * Declares the buttons that choose what the customization preview shows and those that save the
 * result. Unit, building and cosmetic buttons each behave like a radio group through a static that
 * holds the current choice, cosmetics having one choice per object type. The cosmetic save button
 * keeps no list of its own and reads the marks of the active buttons in its container, while the
 * colour save button follows the picker for as long as it is enabled.
 */
#pragma once

#include "game/progression/inventory/container_ui_inventory_objects.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"

namespace varnokast {

class FlexibleColorPicker;
class SOBuildingCreateCost;
class SOUnitCreateCost;
class UiGroup;
class UiImage;
class UiText;

/// A unit of the empire to preview and dress.
class ButtonSelectUnitToCustomization : public Component {
 public:
  // One choice shared by all unit buttons. It outlives a change of section, which lets the units
  // panel press the same button again on return.
  static inline PerRuntime<Ref<ButtonSelectUnitToCustomization>> actualButtonSelectUnitToCustomizationSelected;

  const Ref<SOUnitCreateCost>& SoUnitCreateCost() const { return soUnitCreateCost; }
  void Setup(const Ref<SOUnitCreateCost>& unit);
  // Uses the level in the preview, so call it again on every button when that level changes.
  void SetupIconUnit();
  void EnableImageButtonSelected();
  void OnButtonPressed();
  // Static because it works on the inventory list and on no single unit button; the units panel
  // calls it too when the level changes.
  static void SetupUnlockedAndSelectedStateOfButtonObjectEquipableInUnitBattle();

 private:
  Ref<UiImage> imageIconUnit;
  Ref<SceneObject> imageButtonSelected;
  // Given by Setup, which must come before SetupIconUnit or a press, as both read it.
  Ref<SOUnitCreateCost> soUnitCreateCost;

  AUTHORED(ButtonSelectUnitToCustomization, Component, (imageIconUnit, imageButtonSelected, OnButtonPressed))
};

/// A building of the empire to preview.
class ButtonSelectBuildingToCustomization : public Component {
 public:
  // Empty until a first building is chosen; the waiting start sequences test it to decide whether
  // to press.
  static inline PerRuntime<Ref<ButtonSelectBuildingToCustomization>> actualButtonSelectBuildingToCustomizationSelected;

  void Setup(const Ref<SOBuildingCreateCost>& building);
  void SetupIconBuilding();
  void EnableImageButtonSelected();
  void OnButtonPressed();

 private:
  // Every building button starts this, so a first building gets chosen without the panel naming
  // one.
  void OnStart() override { StartSequence(CouPressIfNoneIsSelected()); }
  Sequence CouPressIfNoneIsSelected();

  Ref<UiImage> imageIconBuilding;
  Ref<SceneObject> imageButtonSelected;
  Ref<SOBuildingCreateCost> soBuildingCreateCost;

  AUTHORED(ButtonSelectBuildingToCustomization, Component, (imageIconBuilding, imageButtonSelected, OnButtonPressed))
};

/// A cosmetic of the inventory list: selecting it puts it on the unit in the preview, to be saved or not.
class ButtonObjectEquipableInUnitBattle : public ButtonObject {
 public:
  static void CleanDictionarySOObjectType_ButtonObjectEquipable() {
    // Forgets which button is chosen for each type, but leaves the marks on the buttons as they
    // are.
    dictionarySOObjectType_ButtonObjectEquipable->clear();
  }

  bool ButtonIsSelected() const override;
  void SetButtonIsSelected(bool selected) override;
  void OnButtonSelectObject() override;
  // Moves the mark of this button's type here; the preview and the save status are left to
  // OnButtonSelectObject.
  void ChangeButtonSelectedState();
  /// Its lock, its equipped-elsewhere marker and its selection for the unit in the preview.
  void SetupButtonUnlockedAndSelected();
  /// Whether it is what the record has on the unit in the preview.
  bool IsEquipedOnPreviewedUnit() const;

 private:
  // Keyed by the address of the object type, so a hat and a shield of different types can be
  // chosen together while two of one type cannot.
  static inline PerRuntime<std::unordered_map<const SOObjectType*, Ref<ButtonObjectEquipableInUnitBattle>>>
      dictionarySOObjectType_ButtonObjectEquipable;

  Ref<UiImage> imageButtonSelectedStatus;
  // Shown when the chosen object is not unlocked, whatever the name suggests.
  LocalizedText localizedStringObjectUnlocked;
  LocalizedText localizedStringObjectIsEquipedInAnotherUnit;

  AUTHORED(ButtonObjectEquipableInUnitBattle, ButtonObject,
           (imageButtonSelectedStatus, localizedStringObjectUnlocked, localizedStringObjectIsEquipedInAnotherUnit,
            OnButtonSelectObject))
};

/// Saves the cosmetics selected for the unit in the preview.
class ButtonSaveObjectsEquiped : public Component {
 public:
  // Set in OnCreate and used by the unit and cosmetic buttons without a test, so this component
  // must be created before any of them is pressed.
  static inline Published<ButtonSaveObjectsEquiped> Instance;

  void UpdateSaveStatus();
  // Not a mere query: a refusal shows a message, plays a sound and sets off feedback on the
  // buttons concerned.
  bool CanSaveEquipedObjects();
  void OnButtonSaveObjectsEquiped();
  std::string GetCosmeticOwnerNameId() const;
  bool ObjectAlreadyEquipedInThisUnit() const { return objectAlreadyEquipedInThisUnit; }

 private:
  void OnCreate() override { Instance = this; }
  /// The selected buttons that the filter shows, in their order.
  std::vector<Ref<ButtonObjectEquipableInUnitBattle>> Selected() const;

  // Its direct children are searched for cosmetic buttons; the inactive ones do not count.
  Ref<SceneObject> transformContainerObjects;
  Ref<UiGroup> canvasGroup;
  Ref<SceneObject> goImageSavePending;
  Ref<SceneObject> goImageSaved;
  Ref<SceneObject> goImageCantSave;
  Ref<UiText> textEquipedStatus;
  // These flags are the result of the last UpdateSaveStatus and serve the display.
  // CanSaveEquipedObjects asks the buttons themselves, so a stale flag cannot decide a save.
  bool cantSaveBecauseObjectLocked = false;
  bool cantSaveBecauseObjectEquipedInAnotherUnit = false;
  // Starts as true, which agrees with the result for an empty selection.
  bool objectAlreadyEquipedInThisUnit = true;
  LocalizedText localizedStringEquiped;
  LocalizedText localizedStringEquip;
  LocalizedText localizedStringObjectsEquipedAreAlreadyEquipedInOtherUnit;
  LocalizedText localizedStringObjectsEquipedAreUnlocked;

  AUTHORED(ButtonSaveObjectsEquiped, Component,
           (transformContainerObjects, canvasGroup, goImageSavePending, goImageSaved, goImageCantSave,
            textEquipedStatus, localizedStringEquiped, localizedStringEquip,
            localizedStringObjectsEquipedAreAlreadyEquipedInOtherUnit, localizedStringObjectsEquipedAreUnlocked,
            OnButtonSaveObjectsEquiped))
};

/// Saves the colour of the picker as the empire's.
class ButtonSaveColorSelected : public Component {
 public:
  // Takes the colour as an argument because it is also the picker's change handler.
  void UpdateSaveStatus(Color color);
  void OnButtonSaveColorSelected();
  bool ColorPedingToSave() const { return colorPedingToSave; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<UiGroup> canvasGroup;
  Ref<FlexibleColorPicker> refFlexibleColorPicker;
  // Optional: when set, the player's inventory is searched for it and the marker for a colour that
  // cannot be saved shows if it is missing.
  Ref<SOObject> soObjectColorExilir;
  Ref<SceneObject> goImageSavePending;
  Ref<SceneObject> goImageSaved;
  Ref<SceneObject> goImageCantSave;
  bool cantSaveBecauseColorExilirLocked = false;
  // True while the picker's colour differs from the saved one, or while none is saved.
  bool colorPedingToSave = false;

  AUTHORED(ButtonSaveColorSelected, Component,
           (canvasGroup, refFlexibleColorPicker, soObjectColorExilir, goImageSavePending, goImageSaved, goImageCantSave,
            OnButtonSaveColorSelected))
};

}  // namespace varnokast
