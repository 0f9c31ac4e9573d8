#pragma once

#include "game/battle_ui/local_battle.h"
#include "game/core/singleton.h"

namespace varnokast {

class ScriptableValueVector3;
class UiImage;
class UiText;

/// One saved group. It is free, and hidden, while it has no units.
class ButtonGroupUnitsUI : public Component {
 public:
  void AddListSelectableUnits(const std::vector<uint16_t>& ids);
  bool GroupAvaible() const { return listSelectableUnitBattleId.empty(); }

  /// A second call within a second also brings the camera to the group.
  void SelectAllUnitsOfThisGroup();
  void ButtonPressToDeleteThisThisGroup(float secondsHeld);

 private:
  void OnEnable() override;
  void OnDisable() override { removals.Stop(); }
  /// Once the battle has closed, the group stays as it was.
  void RemoveUnitBattleIdFromClient(uint16_t id);
  void Show();

  Ref<UiText> textQuantity;
  Ref<UiImage> imageIconUnitType;
  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  std::vector<uint16_t> listSelectableUnitBattleId;
  float timeOfFirstTap = -kInfinity;
  RegistryWatch removals;

  AUTHORED(ButtonGroupUnitsUI, Component,
           (textQuantity, imageIconUnitType, svActualCameraPositionTarget, SelectAllUnitsOfThisGroup,
            ButtonPressToDeleteThisThisGroup))
};

/// The row of saved groups, which ends in the control that saves another for as long as there is room.
class ContainerGroupUnitsUI : public Singleton<ContainerGroupUnitsUI> {
 public:
  static constexpr int kMostGroups = 6;

  void SaveActualSelectedUnitsToActionAsGroup();
  /// False, and nothing is saved, when there are no units or no room.
  bool SaveGroupOfUnits(const std::vector<uint16_t>& ids);
  void ActivateButtonCreateGroup();

 private:
  bool HasRoom() const;

  Ref<ButtonGroupUnitsUI> prefabButtonGroupUnitsUI;
  Ref<SceneObject> transformContainerToCreateButtonGroupUnitsUI;
  Ref<SceneObject> transformButtonCreateGroup;
  Ref<ScriptableEventEmpty> seOnGroupUnitsCreated;
  std::vector<Ref<ButtonGroupUnitsUI>> listButtonGroupUnitsUI;

  AUTHORED(ContainerGroupUnitsUI, Singleton,
           (prefabButtonGroupUnitsUI, transformContainerToCreateButtonGroupUnitsUI, transformButtonCreateGroup,
            seOnGroupUnitsCreated, SaveActualSelectedUnitsToActionAsGroup))
};

}  // namespace varnokast
