#pragma once

#include "game/progression/inventory/so_object.h"
#include "platform/scene/component.h"

namespace varnokast {

class UiImage;
class UiToggle;
class UiToggleGroup;

/// One button of the inventory list, with a lock and an equipped-elsewhere marker.
class ButtonObject : public Component {
 public:
  const Ref<SOObject>& SoObject() const { return soObject; }
  const Ref<SOObjectType>& SoObjectType() const { return soObjectType; }
  bool ObjectIsUnlocked() const;
  void SetObjectIsUnlocked(bool unlocked);
  bool ObjectIsEquipedInAnotherUnit() const;
  void SetObjectIsEquipedInAnotherUnit(bool equipped);

  virtual bool ButtonIsSelected() const = 0;
  virtual void SetButtonIsSelected(bool selected) = 0;
  virtual void OnButtonSelectObject() = 0;

  void SetupObject(const Ref<SOObject>& object, const Ref<SOObjectType>& type, bool unlocked);
  /// Shows the button exactly when the types are none or hold its own.
  void ApplyFilterObjectType(const std::vector<Ref<SOObjectType>>* types);
  /// The markers' refusals: a punch, a shake and a flash of red.
  void FeedbackObjectIsUnlocked();
  void FeedbackObjectIsEquipedInAnotherUnit();

 protected:
  void OnEnable() override;

 private:
  struct Captured {
    Vec3 scale{1};
    Vec3 position;
    Color color = kWhite;
  };
  Sequence CouFeedbackLock();
  void Refuse(UiImage& marker, const Captured& rest);
  static Captured Capture(const UiImage& marker);

  Ref<UiImage> imageIcon;
  Ref<UiImage> imageObjectLocked;
  Ref<UiImage> imageObjectEquipedInAnotherUnit;
  Captured imageObjectLockedInitPositionScale;
  Captured imageObjectEquipedInAnotherUnitInitPositionScale;
  Ref<SOObject> soObject;
  Ref<SOObjectType> soObjectType;

  AUTHORED(ButtonObject, Component, (imageIcon, imageObjectLocked, imageObjectEquipedInAnotherUnit))
};

/// One filter toggle of the inventory list, for one object type.
class ToggleFilterObjectType : public Component {
 public:
  void Setup(const Ref<SOObjectType>& type, const Ref<UiToggleGroup>& group);
  void OnButtonPressApplyFilter(bool on);
  /// Shows the toggle exactly when the types hold its own.
  void ApplyFilterObjectType(const std::vector<Ref<SOObjectType>>& types);
  UiToggle& Toggle() const { return *toggle; }

 private:
  Ref<UiImage> imageIconObjectType;
  Color colorIconActivated = kWhite;
  Color colorIconDisabled = kWhite;
  Ref<UiToggle> toggle;
  Ref<SOObjectType> soObjectType;

  AUTHORED(ToggleFilterObjectType, Component,
           (imageIconObjectType, colorIconActivated, colorIconDisabled, toggle, OnButtonPressApplyFilter))
};

/// The inventory list: a button for every catalogue object of its types, owned or not, and a filter for each type.
class ContainerUIInventoryObjects : public Component {
 public:
  static inline Published<ContainerUIInventoryObjects> Instance;

  const std::vector<Ref<ButtonObject>>& ListButtonSelectObjects() const { return listButtonSelectObjects; }
  void SetActualObjectTypeFilter(std::vector<Ref<SOObjectType>> types);
  void SetObjectTypeFilter(const std::vector<Ref<SOObjectType>>& types);
  void ApplyActualObjectTypeAvaiblesInThisContainer();
  void SetObjectTypeFilterToButtonObjectType(const std::vector<Ref<SOObjectType>>& types);
  /// Turns every toggle off, each running its action.
  void DisableAllObjectTypeFilters();
  bool AnyFilterOn() const;

 private:
  void OnEnable() override;

  Ref<ButtonObject> prefabButtonObjectEquipable;
  Ref<ToggleFilterObjectType> prefabToggleFilterObjectType;
  Ref<SceneObject> transformContainerInventoryObjects;
  Ref<SceneObject> transformContainerButtonsObjectTypes;
  Ref<UiToggleGroup> toggleGroup;
  std::vector<Ref<SOObjectType>> arrayObjectTypeAvaiblesInThisContainer;
  std::optional<std::vector<Ref<SOObjectType>>> arrayActualObjectTypeFilter;
  bool alreadyCreatedObjects = false;
  std::vector<Ref<ButtonObject>> listButtonSelectObjects;
  std::vector<Ref<ToggleFilterObjectType>> listButtonObjectType;

  AUTHORED(ContainerUIInventoryObjects, Component,
           (prefabButtonObjectEquipable, prefabToggleFilterObjectType, transformContainerInventoryObjects,
            transformContainerButtonsObjectTypes, toggleGroup, arrayObjectTypeAvaiblesInThisContainer))
};

}  // namespace varnokast
