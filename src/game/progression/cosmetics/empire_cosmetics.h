#pragma once

#include "game/account/records/wrapper_empire_cosmetics.h"
#include "game/core/persistent.h"
#include "game/progression/inventory/so_object.h"

namespace varnokast {

class Asset;
class SOEmpire;
class Unit;

/// The first half of the cosmetic keys of an owner, from its asset's name split at "_": of a unit generation the
/// third and second parts from the end, of a building the last two, of anything else nothing. Throws for a unit's
/// name of fewer than three parts, or a building's of fewer than two.
std::string GetOwnerNameIdFromScriptableObject(const Asset* asset);
enum class CosmeticOwner { Unit, Building, Other };
/// The same rule, by the kind of asset and its name.
std::string OwnerNameIdFromName(const std::string& name, CosmeticOwner owner);

/// Adds the default of every cosmetic slot of the empire's units, in the order of its units, and then of its
/// buildings', in the order of its buildings.
void SetupDefaultCosmetics(WrapperEmpireCosmetics& cosmetics, const SOEmpire& empire);

/// What a record or the network says of an empire, with everything that the empire cannot wear put back to its
/// default: choices of slots it lacks or of objects that are not its slot's kind, a captain past its units or levels,
/// and a colour that is not six hexadecimal digits. The defaults are the empire's own.
WrapperEmpireCosmetics CheckedEmpireCosmetics(const WrapperEmpireCosmetics& given, const SOEmpire& empire);

/// Defaults only, for each empire by id, for the figures and previews of the home scene.
class PlayerCosmeticsEquipablesInLobby : public Persistent<PlayerCosmeticsEquipablesInLobby> {
 public:
  /// Null when the empire's record has no cosmetic, or there is no such empire.
  Ref<SOObjectCosmeticEquipable> GetSOObjectCosmeticEquipableUnit(uint8_t empireId, const std::string& ownerNameId,
                                                                  const std::string& objectTypeNameId) const;
  const std::vector<WrapperEmpireCosmetics>& Records() const { return listWrapperDictionarysEmpireCosmetics; }

 private:
  void OnStart() override;

  std::vector<WrapperEmpireCosmetics> listWrapperDictionarysEmpireCosmetics;

  AUTHORED(PlayerCosmeticsEquipablesInLobby, Persistent, ())
};

}  // namespace varnokast
