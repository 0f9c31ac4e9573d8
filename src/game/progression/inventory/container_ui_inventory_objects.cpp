/*
 * Fills an inventory list with a button for each object of the container's types and a toggle for
 * each type, and filters the buttons by type. A toggle turned on narrows the list to its own type;
 * once none is on, the container's standing filter applies again. Buttons keep no flags of their
 * own: whether the lock or the other-unit marker is active is the state itself. The container
 * builds its contents the first time it is enabled, and the toggles reach it through the shared
 * instance.
 */
#include "game/progression/inventory/container_ui_inventory_objects.h"

#include "game/progression/customization/customization_buttons.h"
#include "game/progression/inventory/dictionary_inventory_objects.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

bool ButtonObject::ObjectIsUnlocked() const { return !imageObjectLocked->GetObject().IsActiveSelf(); }

void ButtonObject::SetObjectIsUnlocked(bool unlocked) { imageObjectLocked->GetObject().SetActive(!unlocked); }

bool ButtonObject::ObjectIsEquipedInAnotherUnit() const {
  return imageObjectEquipedInAnotherUnit->GetObject().IsActiveSelf();
}

void ButtonObject::SetObjectIsEquipedInAnotherUnit(bool equipped) {
  imageObjectEquipedInAnotherUnit->GetObject().SetActive(equipped);
}

ButtonObject::Captured ButtonObject::Capture(const UiImage& marker) {
  return {marker.GetObject().LocalScale(), marker.GetObject().LocalPosition(), marker.color};
}

// The markers' resting look is taken here, before a refusal can move or tint them, so that each
// refusal can start from it.
void ButtonObject::OnEnable() {
  imageObjectLockedInitPositionScale = Capture(*imageObjectLocked);
  imageObjectEquipedInAnotherUnitInitPositionScale = Capture(*imageObjectEquipedInAnotherUnit);
  if (ObjectIsUnlocked()) StartSequence(CouFeedbackLock());
}

void ButtonObject::SetupObject(const Ref<SOObject>& object, const Ref<SOObjectType>& type, bool unlocked) {
  soObject = object;
  soObjectType = type;
  imageIcon->sprite = object->IconObject();
  SetObjectIsUnlocked(unlocked);
  // An inactive button leaves this to OnEnable, which makes the same check.
  if (ObjectIsUnlocked() && GetObject().IsActive()) StartSequence(CouFeedbackLock());
}

Sequence ButtonObject::CouFeedbackLock() {
  // The wait grows with the button's place among its siblings, so they react in turn: the one at
  // index 4 waits 0.6 s.
  co_await Seconds(static_cast<float>(GetObject().SiblingIndex()) * 0.15f);
  PunchScale(imageObjectLocked->GetObject(), 0.15f, 0.25f, 10, 1);
}

// No list at all shows every button, while an empty list hides them all.
void ButtonObject::ApplyFilterObjectType(const std::vector<Ref<SOObjectType>>* types) {
  GetObject().SetActive(!types || std::ranges::count(*types, soObjectType) > 0);
}

// Puts the marker back at rest before animating, because a second press during the shake would
// otherwise take the displaced place and size as its start, and the marker would drift.
void ButtonObject::Refuse(UiImage& marker, const Captured& rest) {
  SceneObject& object = marker.GetObject();
  object.SetLocalPosition(rest.position);
  object.SetLocalScale(rest.scale);
  PunchScale(object, 0.15f, 0.25f, 10, 1);
  ShakePosition(object, 0.25f, 10, 50, 360);
  const Ref<UiImage> image = &marker;
  const Color color = rest.color;
  Animate(object, TweenedProperty::Color, 0.25f, [image, color](float progress) {
    if (!image) return;
    // The captured colour, red at the middle, and the captured colour again.
    const float redness = 1 - std::abs(progress * 2 - 1);
    // A resting colour of (0.2, 0.6, 0.6) is (0.6, 0.3, 0.3) a quarter of the way through and pure
    // red at half. Alpha is untouched.
    image->color = Color{color.r + (1 - color.r) * redness, color.g * (1 - redness), color.b * (1 - redness), color.a};
  });
}

void ButtonObject::FeedbackObjectIsUnlocked() { Refuse(*imageObjectLocked, imageObjectLockedInitPositionScale); }

void ButtonObject::FeedbackObjectIsEquipedInAnotherUnit() {
  Refuse(*imageObjectEquipedInAnotherUnit, imageObjectEquipedInAnotherUnitInitPositionScale);
}

void ToggleFilterObjectType::Setup(const Ref<SOObjectType>& type, const Ref<UiToggleGroup>& group) {
  soObjectType = type;
  imageIconObjectType->sprite = type->IconObjectType();
  imageIconObjectType->color = colorIconDisabled;
  toggle->SetGroup(group);
}

void ToggleFilterObjectType::OnButtonPressApplyFilter(bool on) {
  ContainerUIInventoryObjects& container = *ContainerUIInventoryObjects::Instance;
  if (on) {
    container.SetObjectTypeFilter({soObjectType});
    imageIconObjectType->color = colorIconActivated;
    return;
  }
  // When the group moves from one toggle to another, the one going off must not restore the
  // standing filter, or it would undo the choice of the one that is on.
  if (!container.AnyFilterOn()) container.ApplyActualObjectTypeAvaiblesInThisContainer();
  imageIconObjectType->color = colorIconDisabled;
}

void ToggleFilterObjectType::ApplyFilterObjectType(const std::vector<Ref<SOObjectType>>& types) {
  GetObject().SetActive(std::ranges::count(types, soObjectType) > 0);
}

void ContainerUIInventoryObjects::OnEnable() {
  // Set on every enabling, even when the contents already exist, so the toggles talk to the
  // container enabled last.
  Instance = this;
  if (alreadyCreatedObjects) return;
  ButtonObjectEquipableInUnitBattle::CleanDictionarySOObjectType_ButtonObjectEquipable();
  for (const Ref<SOObjectType>& type : arrayObjectTypeAvaiblesInThisContainer) {
    for (const Ref<SOObject>& object : DictionaryInventoryObjects::Instance->GetObjectsOfType(type)) {
      ButtonObject& button = Instantiate(prefabButtonObjectEquipable, {.parent = *transformContainerInventoryObjects});
      button.SetupObject(object, type, true);
      listButtonSelectObjects.push_back(button);
    }
    ToggleFilterObjectType& toggle =
        Instantiate(prefabToggleFilterObjectType, {.parent = *transformContainerButtonsObjectTypes});
    toggle.Setup(type, toggleGroup);
    listButtonObjectType.push_back(toggle);
  }
  alreadyCreatedObjects = true;
}

// Kept as the standing filter, which returns when the toggles are all off. Until this is first
// called there is none, and every object shows.
void ContainerUIInventoryObjects::SetActualObjectTypeFilter(std::vector<Ref<SOObjectType>> types) {
  arrayActualObjectTypeFilter = std::move(types);
  ApplyActualObjectTypeAvaiblesInThisContainer();
}

// Changes only what is visible now and leaves the standing filter as it was.
void ContainerUIInventoryObjects::SetObjectTypeFilter(const std::vector<Ref<SOObjectType>>& types) {
  for (const Ref<ButtonObject>& button : listButtonSelectObjects) button->ApplyFilterObjectType(&types);
}

void ContainerUIInventoryObjects::ApplyActualObjectTypeAvaiblesInThisContainer() {
  const auto* types = arrayActualObjectTypeFilter ? &*arrayActualObjectTypeFilter : nullptr;
  for (const Ref<ButtonObject>& button : listButtonSelectObjects) button->ApplyFilterObjectType(types);
}

// Chooses which type toggles are offered; the object buttons are not touched.
void ContainerUIInventoryObjects::SetObjectTypeFilterToButtonObjectType(const std::vector<Ref<SOObjectType>>& types) {
  for (const Ref<ToggleFilterObjectType>& toggle : listButtonObjectType) toggle->ApplyFilterObjectType(types);
}

void ContainerUIInventoryObjects::DisableAllObjectTypeFilters() {
  for (const Ref<ToggleFilterObjectType>& toggle : listButtonObjectType) {
    if (!toggle->Toggle().IsOn()) continue;
    // The toggle goes off first, since its handler restores the standing filter only if no toggle
    // is on. The silent change leaves the handler to the call below, so it runs once.
    toggle->Toggle().SetOnWithoutNotice(false);
    toggle->OnButtonPressApplyFilter(false);
  }
}

bool ContainerUIInventoryObjects::AnyFilterOn() const {
  return std::ranges::any_of(listButtonObjectType,
                             [](const Ref<ToggleFilterObjectType>& toggle) { return toggle->Toggle().IsOn(); });
}

}  // namespace varnokast
