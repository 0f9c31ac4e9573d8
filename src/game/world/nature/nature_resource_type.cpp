/*
 * Picks random tree variants and translates between resource types and object tags, relying on the
 * numeric order of the enum.
 */
#include "game/world/nature/nature_resource_type.h"

#include "platform/scene/runtime.h"

namespace varnokast {

NatureResourceType GetRandomVariationNatureResourceType(NatureResourceType type) {
  using enum NatureResourceType;
  constexpr std::pair<NatureResourceType, NatureResourceType> kWoodFamilies[] = {
      {WoodTaiga1, WoodTaiga6}, {WoodDesert1, WoodDesert5}, {WoodSwamp1, WoodSwamp5}};
  for (const auto& [first, last] : kWoodFamilies) {
    if (type < first || type > last) continue;
    // `WoodTaiga3` draws from 100 up to 106, the end being one past `WoodTaiga6`, so it may also
    // come back unchanged.
    return static_cast<NatureResourceType>(Rng().Range(ToUnderlying(first), ToUnderlying(last) + 1));
  }
  return type;
}

std::string_view TagOfResource(NatureResourceType type) {
  if (GetIfNatureResourceTypeIsWood(type)) return "ResourceWood";
  if (GetIfNatureResourceTypeIsFood(type)) return "ResourceFood";
  return GetIfNatureResourceTypeIsGold(type) ? "ResourceGold" : "";
}

NatureResourceType ResourceOfTag(std::string_view tag) {
  if (tag == "ResourceFood") return NatureResourceType::Food;
  if (tag == "ResourceGold") return NatureResourceType::Gold;
  // The tag keeps only the kind: `WoodDesert3` becomes "ResourceWood" and returns as `WoodTaiga1`.
  return tag == "ResourceWood" ? NatureResourceType::WoodTaiga1 : NatureResourceType::None;
}

}  // namespace varnokast
