/*
 * A cost without a tech tree requirement is available in every battle; otherwise the requirement
 * decides.
 */
#include "game/units/catalogue/so_unit_create_cost.h"

#include "game/progression/tech_tree/so_tech_tree_item.h"

namespace varnokast {

bool SOUnitCreateCost::AvaibleInBattle() const {
  return !soTechTreeItemRequeriment || soTechTreeItemRequeriment->AvaibleInBattle();
}

}  // namespace varnokast
