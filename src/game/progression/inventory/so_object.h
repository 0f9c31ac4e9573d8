#pragma once

#include "platform/localization/localized_text.h"
#include "platform/render/material.h"
#include "platform/scene/asset.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class Model;

/// A kind of object, and for cosmetics the kind of place on a model that wears it.
class SOObjectType : public Asset {
 public:
  const Sprite& IconObjectType() const { return iconObjectType; }
  /// The second half of every cosmetic key of this kind.
  const std::string& SoObjectTypeName() const { return soObjectTypeName; }

 private:
  Sprite iconObjectType;
  std::string soObjectTypeName;

  AUTHORED(SOObjectType, Asset, (iconObjectType, soObjectTypeName))
};

/// Something that a player can own outside battles.
class SOObject : public Asset {
 public:
  const Sprite& IconObject() const { return iconObject; }
  const Ref<SOObjectType>& SoObjectType() const { return soObjectType; }
  const std::string& ObjectName() const { return localizedStringObjectName.Get(); }
  /// The economy's inventory item id of it.
  const std::string& ObjectCloudInventoryId() const { return objectCloudInventoryId; }
  void SetObjectCloudInventoryId(std::string id) { objectCloudInventoryId = std::move(id); }

 protected:
  void OnLoaded() override;

 private:
  Sprite iconObject;
  LocalizedText localizedStringObjectName;
  std::string objectCloudInventoryId;
  Ref<SOObjectType> soObjectType;

  AUTHORED(SOObject, Asset, (iconObject, localizedStringObjectName, objectCloudInventoryId, soObjectType))
};

class SOObjectSoftCurrency : public SOObject {
  AUTHORED(SOObjectSoftCurrency, SOObject, ())
};

class SOObjectHardCurrency : public SOObject {
  AUTHORED(SOObjectHardCurrency, SOObject, ())
};

/// How a cosmetic sits on one owner that can wear it.
struct WrapperPositionSetupCosmeticEquipable {
  Ref<Asset> soOwnerOfThisCosmetic;  ///< for authors only
  std::string ownerNameId;
  Vec3 localPositionOffset;
  Vec3 rotationOffset;  ///< Euler angles, degrees
  Vec3 scaleOffset{1, 1, 1};
  RECORD(WrapperPositionSetupCosmeticEquipable,
         (soOwnerOfThisCosmetic, ownerNameId, localPositionOffset, rotationOffset, scaleOffset))
};

/// One level's look of a cosmetic.
struct WrapperCosmeticEquipable {
  /// Whether the owner's own parts that a cosmetic may hide stay shown while this is worn.
  bool enableMeshRendererToDisableWhenCosmeticIsEquiped = true;
  Ref<Model> meshHighQuality;
  Ref<Model> meshLowQuality;  ///< the one shown
  std::vector<WrapperPositionSetupCosmeticEquipable> arrayWrapperPositionSetupCosmeticEquipable;

  /// Fills the index by owner name id once; two poses for one owner are an authoring error.
  void SetupDictionary();
  /// Null when the owner has no pose.
  const WrapperPositionSetupCosmeticEquipable* GetWrapperPositionSetupCosmeticEquipable(const std::string& ownerNameId);

  RECORD(WrapperCosmeticEquipable, (enableMeshRendererToDisableWhenCosmeticIsEquiped, meshHighQuality, meshLowQuality,
                                    arrayWrapperPositionSetupCosmeticEquipable))

 private:
  std::unordered_map<std::string, size_t> dictonaryOwnerName_WrapperPositionSetupCosmeticEquipable;
};

/// A cosmetic: it replaces one part of a model, with a look for each of the owner's levels.
class SOObjectCosmeticEquipable : public SOObject {
 public:
  const Ref<Material>& MaterialObjectCosmeticEquipable() const { return materialObjectCosmeticEquipable; }
  std::vector<WrapperCosmeticEquipable>& ArrayWrapperCosmeticEquipable() { return arrayWrapperCosmeticEquipable; }

  /// Unchecked.
  WrapperCosmeticEquipable& GetWrapperCosmeticEquipableAtIndex(int index) {
    return arrayWrapperCosmeticEquipable[index];
  }
  /// Into 0 ... count - 1.
  void ClampEquipableIndex(int& index) const;

 protected:
  void OnLoaded() override;

 private:
  Ref<Material> materialObjectCosmeticEquipable;
  std::vector<WrapperCosmeticEquipable> arrayWrapperCosmeticEquipable;

  AUTHORED(SOObjectCosmeticEquipable, SOObject, (materialObjectCosmeticEquipable, arrayWrapperCosmeticEquipable))
};

}  // namespace varnokast
