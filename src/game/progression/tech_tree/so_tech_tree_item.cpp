/*
 * Checks an item's prerequisites and prices as its asset loads, and tells whether all
 * prerequisites are owned, which holds at once for an item that has none.
 */
#include "game/progression/tech_tree/so_tech_tree_item.h"

namespace varnokast {

bool SOTechTreeItem::PrerequisitesResearched() const {
  return std::ranges::all_of(arrayItemsResearchedRequired,
                             [](const Ref<SOTechTreeItem>& prerequisite) { return prerequisite->researched; });
}

void SOTechTreeItem::OnLoaded() {
  if (std::ranges::any_of(arrayItemsResearchedRequired, [](const Ref<SOTechTreeItem>& item) { return !item; })) {
    Fail("a prerequisite is missing");
  }
  // Fills up missing entries with the middle of the line: three prerequisites with one authored
  // position get two more at 0.5.
  if (positionXVerticalConection.size() < arrayItemsResearchedRequired.size()) {
    positionXVerticalConection.resize(arrayItemsResearchedRequired.size(), 0.5f);
  }
  if (priceSoftCurrency < 0 || priceHardCurrency < 0) Fail("a price is below 0");
}

}  // namespace varnokast
