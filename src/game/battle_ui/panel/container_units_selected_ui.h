/*
 * Declares the panel that sums up the selection. Event handlers only take notes in two flags, and
 * the late update reads them to refresh the commands and the totals. The line buttons are created
 * later than the panel, so its methods also have to work with no lines at all.
 */
#pragma once

#include "game/core/singleton.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class AnimateRectTransformY;
class ButtonHoldeable;
class ButtonSelectUnitsToActionUI;
class ScriptableEventEmpty;
class UiControl;
class UiText;
class UnitsSelection;

/// The selection panel: a button for each line of units that is selected, and the commands for them.
class ContainerUnitsSelectedUI : public Singleton<ContainerUnitsSelectedUI> {
 public:
  void SelectAllUnitsToAction();
  void DeselectAllUnitsBattleId();
  void ButtonSelectHalfUnits();
  void SetAllUnitsStateAttack() { SetStance(true); }
  void SetAllUnitsStateDefend() { SetStance(false); }
  // Called after each selection change that leaves units selected, so it may run while the panel
  // is already up.
  void ShowUpContainer();
  void HideContainer();

 private:
  using Lines = std::vector<Ref<ButtonSelectUnitsToActionUI>>;

  void OnEnable() override;
  void OnStart() override { StartSequence(CouCreateLineButtons()); }
  void OnDisable() override;
  void OnLateUpdate() override;
  Sequence CouCreateLineButtons();
  Sequence CouLetTheLastLineAct();
  // Besides noting the change, makes the remaining units act when just one line is left.
  void OnDeselected();
  void NoteSelectionChanged() { rebuildLayoutUnitSelected = true; }
  void NoteActingChanged() { rebuildLayoutUnitSelectedToAction = true; }
  void ShowCommands();
  void ShowSelection();
  void SetStance(bool attack);
  // Both filter a copy, so the result stays valid while the selection changes.
  Lines LinesWithUnits() const;
  Lines LinesToHalve() const;

  Ref<ButtonSelectUnitsToActionUI> prefabButtonUnitsSelectedUI;
  Ref<SceneObject> transformToCreateButtonUnitsSelectedUI;
  Ref<ButtonHoldeable> buttonSelectAllUnitsToAction;
  Ref<UiText> textQuantityAllUnitsSelected;
  Ref<UiControl> buttonSaveAllUnitsSelectedAsGroup;
  Ref<UiControl> buttonUnitStateAttack;
  Ref<UiControl> buttonUnitStateDefend;
  Ref<UiControl> buttonUnitSelectHalf;
  Ref<AnimateRectTransformY> refAnimateRectTransformY;
  Ref<ScriptableEventEmpty> seHideContainerUnitsSelectedUI;

  // Kept from OnEnable, so that OnDisable removes the handlers from the object they were added to.
  Ref<UnitsSelection> selection;
  // Filled once the battle has started. Lines without units stay in it, and their buttons are
  // hidden.
  Lines lines;
  // Tells whether a check for the last line is already waiting.
  SequenceHandle couLetTheLastLineAct;
  bool rebuildLayoutUnitSelected = false;
  // Also triggers the click, which a change of the selection alone does not.
  bool rebuildLayoutUnitSelectedToAction = false;

  LocalizedText localizedStringAttackStance{"hud.attack_stance_on"};
  LocalizedText localizedStringDefendStance{"hud.defend_stance_on"};

  AUTHORED(ContainerUnitsSelectedUI, Singleton,
           (prefabButtonUnitsSelectedUI, transformToCreateButtonUnitsSelectedUI, buttonSelectAllUnitsToAction,
            textQuantityAllUnitsSelected, buttonSaveAllUnitsSelectedAsGroup, buttonUnitStateAttack,
            buttonUnitStateDefend, buttonUnitSelectHalf, refAnimateRectTransformY, seHideContainerUnitsSelectedUI,
            SelectAllUnitsToAction, DeselectAllUnitsBattleId, ButtonSelectHalfUnits, SetAllUnitsStateAttack,
            SetAllUnitsStateDefend, localizedStringAttackStance, localizedStringDefendStance))
};

}  // namespace varnokast
