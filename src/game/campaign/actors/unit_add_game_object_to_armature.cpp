/*
 * Waits for a marker to announce a unit's battle id, finds the named bone in that unit's visual
 * and parents an object to it. OnCreate must settle which marker is used before OnEnable
 * subscribes; units announced while this is disabled get nothing.
 */
#include "game/campaign/actors/unit_add_game_object_to_armature.h"

#include "game/campaign/actors/unit_give_control.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {

void UnitAddGameObjectToArmature::OnCreate() {
  if (!refUnitGiveControl) refUnitGiveControl = GetComponent<UnitGiveControl>();
}

void UnitAddGameObjectToArmature::OnEnable() {
  if (refUnitGiveControl)
    refUnitGiveControl->OnUnitBattleIdCreated.Add({this, &UnitAddGameObjectToArmature::OnUnitBattleIdCreated});
}

void UnitAddGameObjectToArmature::OnDisable() {
  if (refUnitGiveControl) refUnitGiveControl->OnUnitBattleIdCreated.RemoveAllOf(this);
}

Ref<SceneObject> UnitAddGameObjectToArmature::FindChildRecursive(const SceneObject& parent, std::string_view name) {
  for (SceneObject* child : parent.Children()) {
    if (child->name == name) return child;
  }
  // Runs only after no direct child matched: with children Spine and Hand, Hand is returned even
  // if Spine holds another Hand. The parent itself is not tested.
  for (SceneObject* child : parent.Children()) {
    if (Ref<SceneObject> found = FindChildRecursive(*child, name)) return found;
  }
  return {};
}

void UnitAddGameObjectToArmature::OnUnitBattleIdCreated(uint16_t unitBattleId) {
  const Unit& unit = *(*DictionaryUnitsNetworkSyncronized::Instance)[unitBattleId];
  const SceneObject& visual = *unit.transformUnit3DVisual;
  const Ref<SceneObject> bone = FindChildRecursive(visual, boneName);
  if (!bone) {
    LogError("{} has no bone named {}", visual.name, boneName);
    return;
  }
  SceneObject* attached = nullptr;
  switch (objectMode) {
    case ObjectMode::Prefab:
      attached = &Instantiate(*prefabObjectAddToUnit, {.parent = bone});
      break;
    case ObjectMode::Scene:
      attached = &*prefabObjectAddToUnit;
      attached->SetParent(bone);
      break;
    default:
      return;
  }
  // Measured from the visual, not from the bone, and set after parenting: the bone's own pose adds
  // nothing at this moment, but carries the object from here on.
  attached->SetPosition(visual.Position() + LookRotation(visual.Forward(), kUp) * positionOffset);
  attached->SetRotation(Euler(rotationOffset));
}

}  // namespace varnokast
