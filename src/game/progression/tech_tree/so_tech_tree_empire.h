#pragma once

#include "game/progression/tech_tree/so_tech_tree_item.h"

namespace varnokast {

/// An empire's tree. The item at index i has id i, and every prerequisite is an item of the same tree.
class SOTechTreeEmpire : public Asset {
 public:
  std::vector<Ref<SOTechTreeItem>> arrayTechTreeItems;

  const std::vector<Ref<SOTechTreeItem>>& ArrayTechTreeItems() const { return arrayTechTreeItems; }
  /// The item of an id that comes from outside, or null.
  SOTechTreeItem* Find(int itemId) const;

  /// The share of its items that are owned; 0 for a tree without items.
  float GetTechTreeResearchProgress() const;
  bool GetIfTechTreeIsFullReasearched() const;
  /// The item that unlocks a technology, or null when none does and battles always offer it.
  const SOTechTreeItemTechnology* ItemUnlocking(const SOTechnology& technology) const;

 private:
  void OnLoaded() override;

  AUTHORED(SOTechTreeEmpire, Asset, (arrayTechTreeItems))
};

/// Whether a battle may offer a technology to a player of this tree.
bool TechnologyAvaibleInBattle(const SOTechTreeEmpire* tree, const SOTechnology& technology);

}  // namespace varnokast
