#pragma once

#include "game/account/records/wrapper_empire_cosmetics.h"
#include "game/progression/inventory/so_object.h"
#include "platform/base/ordered.h"
#include "platform/net/network_behaviour.h"

namespace varnokast {

class Building;
class MeshRenderer;
class PlayerCosmeticsEquipablesInBattle;
class Unit;
class UnitFogWar;

/// One place on a unit's or building's model that a cosmetic can take, with a look for each of the owner's levels.
/// It is networked only to learn when its object starts on a client.
class SetupCosmeticEquipableOfObjectType : public NetworkBehaviour {
 public:
  Ref<Component> refOwner;  ///< a Unit or a Building
  std::vector<Ref<MeshRenderer>> arrayMeshRendererToDisableWhenCosmeticIsEquiped;
  /// By level. A cosmetic's look of a level takes the place of the renderer's model at that level.
  std::vector<Ref<MeshRenderer>> arrayMeshRendererToRemplaceByCosmetics;
  Ref<UnitFogWar> RefUnitFogWar;

  const std::string& OwnerNameId() const { return ownerNameId; }
  const std::string& ObjectTypeNameId() const { return objectTypeNameId; }
  std::string CosmeticKey() const { return ownerNameId + objectTypeNameId; }
  const Ref<SOObjectType>& SoObjectTypeCosmeticEquipable() const { return soObjectTypeCosmeticEquipable; }
  const Ref<SOObjectCosmeticEquipable>& SoObjectCosmeticEquipableDefault() const {
    return soObjectCosmeticEquipableDefault;
  }
  const Ref<SOObjectCosmeticEquipable>& ActualSOObjectCosmeticEquipable() const {
    return actualSOObjectCosmeticEquipable;
  }

  /// Shows the current cosmetic's look of a level; a level past the last look, or past this slot's renderers, shows
  /// the last.
  void UpdateCosmetic(int level);
  void MeshRendererToDisableWhenCosmeticIsEquiped();
  /// Makes a cosmetic the current one and shows it at a level; none leaves the model as it is.
  void SetCosmetic(const Ref<SOObjectCosmeticEquipable>& cosmetic, int level);
  /// Shows the chosen cosmetic of this slot, else its default; a slot with neither, or an id that the catalogue lacks,
  /// keeps the model as it is.
  void SetupAllCosmeticsFromWrapperEmpireCosmetic(const WrapperEmpireCosmetics& cosmetics, int level);
  /// In the customization screen: shows a cosmetic at the level of its preview.
  void SetCosmeticInSceneLobbyPreview(const Ref<SOObjectCosmeticEquipable>& cosmetic);
  /// In the customization screen: shows what the player's record has in this slot for the empire being dressed, at
  /// the level of its preview.
  void SetupAllCosmeticsLoadedFromPlayerCloudDataInLobbyPreview();
  /// Its owner's record in this battle; null when the owner is neither a unit nor a building of a player.
  PlayerCosmeticsEquipablesInBattle* RefPlayerCosmeticsEquipablesInBattle();

 private:
  void OnClientStart() override;
  /// What the owner's battle record holds for this slot.
  void DressFromBattleRecord();

  std::string ownerNameId;
  std::string objectTypeNameId;
  Ref<SOObjectType> soObjectTypeCosmeticEquipable;
  Ref<SOObjectCosmeticEquipable> soObjectCosmeticEquipableDefault;
  Ref<PlayerCosmeticsEquipablesInBattle> refPlayerCosmeticsEquipablesInBattle;
  Ref<SOObjectCosmeticEquipable> actualSOObjectCosmeticEquipable;
  WrapperCosmeticEquipable* actualWrapperCosmeticEquipable = nullptr;

  AUTHORED(SetupCosmeticEquipableOfObjectType, NetworkBehaviour,
           (refOwner, ownerNameId, objectTypeNameId, soObjectTypeCosmeticEquipable, soObjectCosmeticEquipableDefault,
            arrayMeshRendererToDisableWhenCosmeticIsEquiped, arrayMeshRendererToRemplaceByCosmetics))
};

/// The cosmetic slots of a model, on its root, by object type.
class CosmeticEquipablesReferences : public Component {
 public:
  Ref<UnitFogWar> refUnitFogWar;
  Ref<Unit> refUnit;  ///< none for a building
  std::vector<Ref<SetupCosmeticEquipableOfObjectType>> listSetupCosmeticEquipableOfObjectType;

  const std::vector<Ref<SetupCosmeticEquipableOfObjectType>>& ListSetupCosmeticEquipableOfObjectType() const {
    return listSetupCosmeticEquipableOfObjectType;
  }
  /// Null when the model has no slot of that type.
  Ref<SetupCosmeticEquipableOfObjectType> GetSetupCosmeticOfObjectType(const Ref<SOObjectType>& type) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  OrderedMap<Ref<SOObjectType>, Ref<SetupCosmeticEquipableOfObjectType>>
      dictionarySOObjectType_SetupCosmeticEquipableOfObjectType;

  AUTHORED(CosmeticEquipablesReferences, Component, (refUnitFogWar, refUnit, listSetupCosmeticEquipableOfObjectType))
};

}  // namespace varnokast
