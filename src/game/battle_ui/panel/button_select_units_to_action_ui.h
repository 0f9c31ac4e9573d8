#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class ButtonHoldeable;
class SOUnitBattle;
class UiImage;
class UiText;

/// The selected units of one line: a generation and those that follow it. It looks pressed while they act. The first
/// of a line to be selected makes it act; later ones act only if the line does.
class ButtonSelectUnitsToActionUI : public Component {
 public:
  /// From now on it follows the selection, also while it is hidden.
  void SetupButton(SOUnitBattle& firstGeneration);
  void UpdateButton();

  void SelectUnitsOfThisGroupIndividually();
  void SelectUnitsOfThisGroupAdditive();
  void DeselectUnitsOfThisButton();
  /// Drops the most recently selected half, rounded down.
  void RemoveHalfUnitsSelected();

  int Quantity() const { return static_cast<int>(listSelectedUnitBattleId.size()); }
  bool ButtonIsPressed() const;
  bool ButtonHaveSelectedAllUnitsToAction() const {
    return listSelectedUnitBattleId.size() == listSelectedUnitBattleIdToAction.size();
  }
  bool Covers(const SOUnitBattle& generation) const;

 private:
  void OnSelected(uint16_t id);
  void OnDeselected(uint16_t id) { std::erase(listSelectedUnitBattleId, id); }
  void OnSelectedToAction(uint16_t id);
  void OnDeselectedToAction(uint16_t id);

  Ref<ButtonHoldeable> refButtonHoldeable;
  Ref<UiImage> imageIconTypeUnitSelected;
  Ref<UiText> textQuantity;
  Ref<SceneObject> goContainerTextQuantity;
  std::vector<Ref<SOUnitBattle>> listSoUnitBattle;
  std::vector<uint16_t> listSelectedUnitBattleId;
  std::vector<uint16_t> listSelectedUnitBattleIdToAction;

  AUTHORED(ButtonSelectUnitsToActionUI, Component,
           (refButtonHoldeable, imageIconTypeUnitSelected, textQuantity, goContainerTextQuantity,
            SelectUnitsOfThisGroupIndividually, SelectUnitsOfThisGroupAdditive, DeselectUnitsOfThisButton))
};

}  // namespace varnokast
