/*
 * Prepares an empire's tree as it loads and then answers questions about it. Loading fails on a
 * missing item or a prerequisite from another tree and gives each item its index as id, which is
 * what lets Find index the array directly and the other methods follow items without checking for
 * null.
 */
#include "game/progression/tech_tree/so_tech_tree_empire.h"

#include <fmt/core.h>

#include "game/buildings/catalogue/so_technology.h"

namespace varnokast {

SOTechTreeItem* SOTechTreeEmpire::Find(int itemId) const {
  if (itemId < 0 || itemId >= std::ssize(arrayTechTreeItems)) return nullptr;
  return arrayTechTreeItems[itemId].Get();
}

float SOTechTreeEmpire::GetTechTreeResearchProgress() const {
  if (arrayTechTreeItems.empty()) return 0;
  const auto owned = std::ranges::count_if(arrayTechTreeItems, [](const auto& item) { return item->researched; });
  return static_cast<float>(owned) / static_cast<float>(arrayTechTreeItems.size());
}

// A tree without items counts as full here, although its progress is 0.
bool SOTechTreeEmpire::GetIfTechTreeIsFullReasearched() const {
  return std::ranges::all_of(arrayTechTreeItems, [](const auto& item) { return item->researched; });
}

const SOTechTreeItemTechnology* SOTechTreeEmpire::ItemUnlocking(const SOTechnology& technology) const {
  // If several items unlock the same technology, the first in the array decides.
  for (const Ref<SOTechTreeItem>& item : arrayTechTreeItems) {
    const auto* unlocking = dynamic_cast<const SOTechTreeItemTechnology*>(item.Get());
    if (unlocking && unlocking->soTechnology.Get() == &technology) return unlocking;
  }
  return nullptr;
}

void SOTechTreeEmpire::OnLoaded() {
  constexpr size_t kMostItems = 256;  // ids are bytes
  if (arrayTechTreeItems.size() > kMostItems) Fail("a tree holds at most 256 items");
  for (size_t index = 0; index < arrayTechTreeItems.size(); ++index) {
    SOTechTreeItem* item = arrayTechTreeItems[index].Get();
    if (!item) Fail("an item is missing");
    for (const Ref<SOTechTreeItem>& prerequisite : item->arrayItemsResearchedRequired) {
      if (std::ranges::find(arrayTechTreeItems, prerequisite) == arrayTechTreeItems.end()) {
        Fail(fmt::format("{} needs {}, which is not an item of this tree", item->Name(), prerequisite->Name()));
      }
    }
    // The size check keeps the index within 255, so the cast loses nothing. Ids follow the array's
    // order: moving an item in the asset changes its id.
    item->id = static_cast<uint8_t>(index);
  }
}

bool TechnologyAvaibleInBattle(const SOTechTreeEmpire* tree, const SOTechnology& technology) {
  // With no tree, or no item that unlocks it, the technology is not held back.
  const SOTechTreeItemTechnology* item = tree ? tree->ItemUnlocking(technology) : nullptr;
  return !item || item->AvaibleInBattle();
}

}  // namespace varnokast
