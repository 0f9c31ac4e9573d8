/*
 * Checks objects and cosmetics as they load, and finds the pose of a cosmetic for a given owner.
 * The cosmetic's OnLoaded runs the base checks first and then has each level build its owner
 * index, so a repeated owner is reported at load. The index holds positions in the pose array,
 * which must therefore not be reordered or shrunk afterwards.
 */
#include "game/progression/inventory/so_object.h"

namespace varnokast {

void SOObject::OnLoaded() {
  // The services keep at most this much of an id.
  constexpr size_t kLongestInventoryId = 64;
  if (objectCloudInventoryId.empty() || objectCloudInventoryId.size() > kLongestInventoryId) {
    Fail("an object needs an inventory id of 1 to 64 characters");
  }
  if (!soObjectType) Fail("an object needs its type");
}

void WrapperCosmeticEquipable::SetupDictionary() {
  if (!dictonaryOwnerName_WrapperPositionSetupCosmeticEquipable.empty()) return;
  for (size_t index = 0; index < arrayWrapperPositionSetupCosmeticEquipable.size(); ++index) {
    const std::string& owner = arrayWrapperPositionSetupCosmeticEquipable[index].ownerNameId;
    if (!dictonaryOwnerName_WrapperPositionSetupCosmeticEquipable.emplace(owner, index).second) {
      // A half-filled index would pass for a finished one at the empty() test on the next call, so
      // it is cleared before the throw.
      dictonaryOwnerName_WrapperPositionSetupCosmeticEquipable.clear();
      throw std::logic_error("a cosmetic has two poses for " + owner);
    }
  }
}

const WrapperPositionSetupCosmeticEquipable* WrapperCosmeticEquipable::GetWrapperPositionSetupCosmeticEquipable(
    const std::string& ownerNameId) {
  SetupDictionary();
  const auto found = dictonaryOwnerName_WrapperPositionSetupCosmeticEquipable.find(ownerNameId);
  return found == dictonaryOwnerName_WrapperPositionSetupCosmeticEquipable.end()
             ? nullptr
             : &arrayWrapperPositionSetupCosmeticEquipable[found->second];
}

void SOObjectCosmeticEquipable::ClampEquipableIndex(int& index) const {
  // With three levels, 5 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0 for
  // an empty array, because std::clamp needs low <= high.
  index = std::clamp<int>(index, 0, std::max<int>(std::ssize(arrayWrapperCosmeticEquipable) - 1, 0));
}

void SOObjectCosmeticEquipable::OnLoaded() {
  SOObject::OnLoaded();
  if (arrayWrapperCosmeticEquipable.empty()) Fail("a cosmetic needs a look for at least one level");
  for (WrapperCosmeticEquipable& variant : arrayWrapperCosmeticEquipable) {
    if (!variant.meshLowQuality) Fail("each level of a cosmetic needs its model");
    try {
      variant.SetupDictionary();
    } catch (const std::logic_error& error) {
      Fail(error.what());
    }
  }
}

}  // namespace varnokast
