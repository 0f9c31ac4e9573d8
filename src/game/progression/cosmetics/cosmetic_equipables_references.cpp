/*
 * Dresses the models of units and buildings in cosmetics. CosmeticEquipablesReferences prepares a
 * model's slots when it is created and, while enabled, passes level changes and full visibility on
 * to them. A slot may take its cosmetic from the battle record, from an empire's choices or from
 * the customization screen; each way ends in SetCosmetic and then UpdateCosmetic, which swaps
 * model, material and pose. The slot remembers its cosmetic, so a later level change needs only
 * the new level.
 */
#include "game/progression/cosmetics/cosmetic_equipables_references.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/buildings/entity/building.h"
#include "game/progression/cosmetics/player_cosmetics_equipables_in_battle.h"
#include "game/progression/customization/panel_empire_customization.h"
#include "game/progression/customization/preview_object_3d_customization.h"
#include "game/progression/inventory/dictionary_inventory_objects.h"
#include "game/units/entity/unit.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"

namespace varnokast {

void SetupCosmeticEquipableOfObjectType::UpdateCosmetic(int level) {
  // Level events can reach a slot that wears nothing yet; they leave the model alone.
  if (!actualSOObjectCosmeticEquipable || arrayMeshRendererToRemplaceByCosmetics.empty()) return;
  // Two limits apply in turn: with three looks and two renderers, level 5 becomes 2 by the looks
  // and then 1 by the renderers.
  actualSOObjectCosmeticEquipable->ClampEquipableIndex(level);
  // An owner with fewer levels than the cosmetic has looks wears its last level's look.
  level = std::min<int>(level, std::ssize(arrayMeshRendererToRemplaceByCosmetics) - 1);
  WrapperCosmeticEquipable& variant = actualSOObjectCosmeticEquipable->GetWrapperCosmeticEquipableAtIndex(level);
  // Has to be set before MeshRendererToDisableWhenCosmeticIsEquiped is called below, which reads
  // it. It is kept so that a visibility event can apply the same look's flag again without a
  // level.
  actualWrapperCosmeticEquipable = &variant;
  MeshRenderer& renderer = *arrayMeshRendererToRemplaceByCosmetics[level];
  renderer.model = variant.meshLowQuality;
  renderer.material = actualSOObjectCosmeticEquipable->MaterialObjectCosmeticEquipable();
  MeshRendererToDisableWhenCosmeticIsEquiped();

  // The pose is found by the owner's name, so one cosmetic can sit differently on different
  // owners. When it is missing, the throw comes after the model and material have been swapped.
  const WrapperPositionSetupCosmeticEquipable* pose = variant.GetWrapperPositionSetupCosmeticEquipable(ownerNameId);
  if (!pose) {
    throw std::logic_error(fmt::format("the cosmetic {} has no pose for {}",
                                       actualSOObjectCosmeticEquipable->ObjectCloudInventoryId(), ownerNameId));
  }
  SceneObject& part = renderer.GetObject();
  part.SetLocalScale(pose->scaleOffset);
  part.SetLocalPositionAndRotation(pose->localPositionOffset, Euler(pose->rotationOffset));
  // The short bounce is played only on an active part.
  if (part.IsActive()) PunchScale(part, 0.1f, 0.1f, 10);
}

// The look's flag is the value the renderers are enabled with, whatever its name suggests: true
// shows them once the owner is seen, false hides them in any case.
void SetupCosmeticEquipableOfObjectType::MeshRendererToDisableWhenCosmeticIsEquiped() {
  if (!actualWrapperCosmeticEquipable) return;
  // An owner with no fog component, or with one that is switched off, counts as seen.
  const bool seen = !RefUnitFogWar || !RefUnitFogWar->IsActiveAndEnabled() || RefUnitFogWar->IsFullVisible();
  for (const Ref<MeshRenderer>& renderer : arrayMeshRendererToDisableWhenCosmeticIsEquiped) {
    if (renderer)
      renderer->SetEnabled(actualWrapperCosmeticEquipable->enableMeshRendererToDisableWhenCosmeticIsEquiped && seen);
  }
}

void SetupCosmeticEquipableOfObjectType::SetCosmetic(const Ref<SOObjectCosmeticEquipable>& cosmetic, int level) {
  if (!cosmetic) return;
  // Stored first, because UpdateCosmetic works on the current cosmetic.
  actualSOObjectCosmeticEquipable = cosmetic;
  UpdateCosmetic(level);
}

void SetupCosmeticEquipableOfObjectType::SetupAllCosmeticsFromWrapperEmpireCosmetic(
    const WrapperEmpireCosmetics& cosmetics, int level) {
  // EquippedIn takes the joined key of owner name and object type name, the same key under which
  // the defaults are recorded.
  const std::string* id = cosmetics.EquippedIn(CosmeticKey());
  if (!id) {
    LogError("GetSOObjectCosmeticEquipableUnit CosmeticNoFound");
    return;
  }
  SetCosmetic(DictionaryObjectCosmeticEquipable::Instance->Find(*id), level);
}

void SetupCosmeticEquipableOfObjectType::SetCosmeticInSceneLobbyPreview(
    const Ref<SOObjectCosmeticEquipable>& cosmetic) {
  SetCosmetic(cosmetic, PreviewObject3DCustomization::Instance->ActualLevelUnitInPreview());
}

void SetupCosmeticEquipableOfObjectType::SetupAllCosmeticsLoadedFromPlayerCloudDataInLobbyPreview() {
  const std::optional<WrapperEmpireCosmetics> cosmetics =
      PanelEmpireCustomization::Instance->CosmeticsOfEmpireSelected();
  if (cosmetics) {
    SetupAllCosmeticsFromWrapperEmpireCosmetic(*cosmetics,
                                               PreviewObject3DCustomization::Instance->ActualLevelUnitInPreview());
  }
}

PlayerCosmeticsEquipablesInBattle* SetupCosmeticEquipableOfObjectType::RefPlayerCosmeticsEquipablesInBattle() {
  // Looked up on first use, by way of the owner's login and that player's objects, and then kept.
  // A lookup that fails is not kept, so the next call tries again.
  if (!refPlayerCosmeticsEquipablesInBattle) {
    const std::string* login = nullptr;
    if (const auto unit = refOwner.As<Unit>()) login = &unit->PlayerIdLogin();
    if (const auto building = refOwner.As<Building>()) login = &building->PlayerIdLogin();
    const PlayerObjects* player = login ? (*DictionaryConnectionPlayers::Instance)[*login] : nullptr;
    if (player) refPlayerCosmeticsEquipablesInBattle = player->RefPlayerCosmeticsEquipablesInBattle;
  }
  return refPlayerCosmeticsEquipablesInBattle.Get();
}

void SetupCosmeticEquipableOfObjectType::OnClientStart() {
  PlayerCosmeticsEquipablesInBattle* record = RefPlayerCosmeticsEquipablesInBattle();
  if (!record) return;
  // A battle may begin before its server has the players' records: what started before they came is dressed then.
  if (!record->CosmeticsLoaded()) {
    record->onCosmeticsLoaded.Add({this, &SetupCosmeticEquipableOfObjectType::DressFromBattleRecord});
    return;
  }
  // With the record already loaded there is no event to wait for, so the slot is dressed at once.
  DressFromBattleRecord();
}

void SetupCosmeticEquipableOfObjectType::DressFromBattleRecord() {
  const PlayerCosmeticsEquipablesInBattle* record = RefPlayerCosmeticsEquipablesInBattle();
  if (!record) return;
  const Ref<SOObjectCosmeticEquipable> cosmetic = record->GetSOObjectCosmeticEquipable(CosmeticKey());
  if (!cosmetic) return;
  const auto unit = refOwner.As<Unit>();
  // A unit is dressed at its present level and follows its level events from there; a building is
  // dressed at level 0.
  SetCosmetic(cosmetic, unit ? unit->LevelUnit() : 0);
  Log("The {} of {} wears {}", CosmeticKey(), record->PlayerIdLogin(), cosmetic->ObjectCloudInventoryId());
}

void CosmeticEquipablesReferences::OnCreate() {
  // What content leaves out is the unit above, or else the building.
  if (!refUnit) refUnit = GetComponentInParent<Unit>();
  const Ref<Component> owner =
      refUnit ? Ref<Component>(refUnit.Get()) : Ref<Component>(GetComponentInParent<Building>().Get());
  for (const Ref<SetupCosmeticEquipableOfObjectType>& slot : listSetupCosmeticEquipableOfObjectType) {
    // The fog component is overwritten with the model's own, while an owner set in content is
    // kept.
    slot->RefUnitFogWar = refUnitFogWar;
    if (!slot->refOwner) slot->refOwner = owner;
    // Indexing adds an empty entry for a type not met before, so an entry already filled means a
    // second slot of that type. The lookup by type could return only one of them, hence the throw.
    auto& registered = dictionarySOObjectType_SetupCosmeticEquipableOfObjectType[slot->SoObjectTypeCosmeticEquipable()];
    if (registered) throw std::logic_error("a model has two cosmetic slots of one type");
    registered = slot;
  }
}

void CosmeticEquipablesReferences::OnEnable() {
  for (const Ref<SetupCosmeticEquipableOfObjectType>& slot : listSetupCosmeticEquipableOfObjectType) {
    if (refUnitFogWar) {
      // Registered under the slot, not under this component, so OnDisable has to remove the
      // handlers slot by slot.
      refUnitFogWar->OnFullVisible.Add(
          {slot.Get(), &SetupCosmeticEquipableOfObjectType::MeshRendererToDisableWhenCosmeticIsEquiped});
    }
    // The event's new level goes straight to UpdateCosmetic, which puts it within range.
    if (refUnit) refUnit->OnLevelUnitUpdated.Add({slot.Get(), &SetupCosmeticEquipableOfObjectType::UpdateCosmetic});
  }
}

void CosmeticEquipablesReferences::OnDisable() {
  for (const Ref<SetupCosmeticEquipableOfObjectType>& slot : listSetupCosmeticEquipableOfObjectType) {
    if (refUnitFogWar) refUnitFogWar->OnFullVisible.RemoveAllOf(slot.Get());
    if (refUnit) refUnit->OnLevelUnitUpdated.RemoveAllOf(slot.Get());
  }
}

Ref<SetupCosmeticEquipableOfObjectType> CosmeticEquipablesReferences::GetSetupCosmeticOfObjectType(
    const Ref<SOObjectType>& type) const {
  // Find, unlike indexing, adds no entry for a missing type.
  const auto* slot = dictionarySOObjectType_SetupCosmeticEquipableOfObjectType.Find(type);
  return slot ? *slot : Ref<SetupCosmeticEquipableOfObjectType>{};
}

}  // namespace varnokast
