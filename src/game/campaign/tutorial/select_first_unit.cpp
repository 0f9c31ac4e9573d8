/*
 * Listens to the selection while enabled and raises seSelectUnit when the selected id belongs to a
 * unit of the wanted type.
 */
#include "game/campaign/tutorial/select_first_unit.h"

#include "game/battle_ui/selection/units_selection.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {

void SelectFirstUnit::OnEnable() {
  // Registered under this object, which is how OnDisable finds the handler to remove.
  UnitsSelection::Instance->OnUnitBattleIdSelected.Add({this, &SelectFirstUnit::OnUnitBattleIdSelected});
}

void SelectFirstUnit::OnDisable() {
  // The selection may have gone first, as the scene closes.
  if (UnitsSelection::SingletonExist()) UnitsSelection::Instance->OnUnitBattleIdSelected.RemoveAllOf(this);
}

void SelectFirstUnit::OnUnitBattleIdSelected(uint16_t unitBattleId) {
  const Ref<Unit> unit = (*DictionaryUnitsNetworkSyncronized::Instance)[unitBattleId];
  // An id that finds no unit is ignored.
  if (unit && unit->SoUnitTypeId() == soUnitTypeToSelect->id) seSelectUnit->ExecuteEvent();
}

}  // namespace varnokast
