/*
 * Flattens the authored assets into a table indexed by the type's number, so a lookup is one array
 * read. The table holds plain pointers into the assets, which the asset array keeps referenced.
 */
#include "game/world/nature/dictionary_so_wrapper_nature_resource_type_to_draw.h"

namespace varnokast {

void DictionarySOWrapperNatureResourceTypeToDraw::SetupDictionary() {
  for (const Ref<SOWrapperNatureResourceTypeToDraw>& properties : arraySoWrapperNatureResourceTypeToDraw) {
    for (const WrapperMeshNatureResourceType& mesh : properties->arrayWrapperMeshNatureResourceType) {
      // Without this check a later asset would silently replace an earlier one.
      if (Find(mesh.natureResourceType)) {
        throw DataError(fmt::format("nature type {} is listed twice", EnumName(mesh.natureResourceType)));
      }
      entries[ToUnderlying(mesh.natureResourceType)] = {&mesh, properties.Get()};
    }
  }
}

const SOWrapperNatureResourceTypeToDraw& DictionarySOWrapperNatureResourceTypeToDraw::Item(
    NatureResourceType type) const {
  if (const Entry* entry = Find(type)) return *entry->properties;
  throw std::out_of_range(fmt::format("nature type {} has no properties", ToUnderlying(type)));
}

auto DictionarySOWrapperNatureResourceTypeToDraw::Find(NatureResourceType type) const -> const Entry* {
  // The type is a `uint8_t`, so 256 entries cover every value. Null `properties` marks a type that
  // no asset lists.
  const Entry& entry = entries[ToUnderlying(type)];
  return entry.properties ? &entry : nullptr;
}

}  // namespace varnokast
