#pragma once

#include "game/core/persistent.h"
#include "game/world/nature/so_wrapper_nature_resource_type_to_draw.h"

namespace varnokast {

/// Finds the properties and the mesh of a nature type.
class DictionarySOWrapperNatureResourceTypeToDraw : public Persistent<DictionarySOWrapperNatureResourceTypeToDraw> {
 public:
  struct Entry {
    const WrapperMeshNatureResourceType* mesh = nullptr;
    const SOWrapperNatureResourceTypeToDraw* properties = nullptr;
  };

  /// Throws for a type that no asset lists.
  const SOWrapperNatureResourceTypeToDraw& Item(NatureResourceType type) const;
  /// Null for a type that no asset lists.
  const Entry* Find(NatureResourceType type) const;

 private:
  void OnKept() override { SetupDictionary(); }
  void SetupDictionary();

  std::vector<Ref<SOWrapperNatureResourceTypeToDraw>> arraySoWrapperNatureResourceTypeToDraw;
  std::array<Entry, 256> entries;

  AUTHORED(DictionarySOWrapperNatureResourceTypeToDraw, Component, (arraySoWrapperNatureResourceTypeToDraw))
};

}  // namespace varnokast
