/*
 * Keeps four sets of unit ids in step: the selected units, those that act, the villagers for build
 * orders and the villagers remembered for the next site. Additions go through
 * AddUnitBattleIdAnyBehaviourType, with or without the kind filter in front, and removals through
 * RemoveUnitBattleId. Both change the selected set before they raise events and notify the unit.
 * Acting is a second step, which PutToAction grants only to a selected id. While enabled, a
 * registry watch also removes units that leave the battle.
 */
#include "game/battle_ui/selection/units_selection.h"

#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/unit.h"

namespace varnokast {
namespace {

bool IsOfKind(uint16_t id, UnitBehaviourType kind) {
  const Ref<Unit> unit = FindUnit(id);
  // An id without a unit is of no kind, so it never makes the queries below true.
  return unit && KindOf(*unit) == kind;
}

bool AnyOfKind(const UnitsSelection::Ids& ids, UnitBehaviourType kind) {
  return std::ranges::any_of(ids, [kind](uint16_t id) { return IsOfKind(id, kind); });
}

bool AnyFighter(const UnitsSelection::Ids& ids) {
  return AnyOfKind(ids, UnitBehaviourType::Attacker) || AnyOfKind(ids, UnitBehaviourType::Hero);
}

bool OnlyWorkers(const UnitsSelection::Ids& ids) {
  // Needs at least one worker, so an empty set gives false. Only an attacker or a hero spoils it.
  return AnyOfKind(ids, UnitBehaviourType::Worker) && !AnyFighter(ids);
}

}  // namespace

void UnitsSelection::OnEnable() {
  removals.Start(RegistryWatch::Change::UnitRemoved, {this, &UnitsSelection::RemoveUnitBattleId});
}

void UnitsSelection::SetUnitBehaviourTypeToSelection(UnitBehaviourType filter) {
  using enum UnitBehaviourType;
  // Asking for either fighting kind lets both in; another filter is kept as given.
  actualUnitBehaviourTypeToSelection = filter == Attacker || filter == Hero ? Attacker | Hero : filter;
}

void UnitsSelection::SetAllUnitBehaviourTypeToSelection() {
  using enum UnitBehaviourType;
  actualUnitBehaviourTypeToSelection = Attacker | Worker | Hero;
}

void UnitsSelection::AddUnitBattleId(uint16_t id) {
  const Ref<Unit> unit = FindUnit(id);
  // With a filter of Attacker | Hero the complement holds the Worker bit, so a villager is turned
  // away.
  if (unit && !HasAny(KindOf(*unit), ~actualUnitBehaviourTypeToSelection)) AddUnitBattleIdAnyBehaviourType(id);
}

void UnitsSelection::AddUnitBattleIdAnyBehaviourType(uint16_t id) {
  const Ref<Unit> unit = FindUnit(id);
  // A repeated id ends here, without a second event or Select.
  if (!unit || !hashSetSelectedUnitBattleId.insert(id)) return;
  if (KindOf(*unit) == UnitBehaviourType::Worker) hashSetSelectedUnitVillagerId.insert(id);
  OnUnitBattleIdSelected.Raise(id);
  OnAnyUnitBattleIdSelected.Raise();
  unit->Select();
}

bool UnitsSelection::AddSelectableUnit(uint16_t id) {
  if (hashSetSelectedUnitBattleId.contains(id)) return false;
  AddUnitBattleId(id);
  return true;
}

void UnitsSelection::AddListSelectableUnits(const std::vector<uint16_t>& ids) {
  for (const uint16_t id : ids) AddUnitBattleId(id);
}

void UnitsSelection::AddListSelectableUnitsAnyBehaviourType(const std::vector<uint16_t>& ids) {
  for (const uint16_t id : ids) AddUnitBattleIdAnyBehaviourType(id);
}

void UnitsSelection::RemoveUnitBattleId(uint16_t id) {
  if (!hashSetSelectedUnitBattleId.erase(id)) return;
  hashSetSelectedUnitVillagerId.erase(id);
  // Listeners can still find the id in the acting set at this point; it leaves that set next, with
  // an event of its own.
  OnUnitBattleIdDeselected.Raise(id);
  if (hashSetSelectedUnitBattleIdToAction.erase(id)) OnUnitBattleIdToActionDeselected.Raise(id);
  // The unit may already be gone when the registry reports its removal; the sets and listeners are
  // updated regardless.
  if (const Ref<Unit> unit = FindUnit(id)) unit->Deselect();
}

// The ids come by value because each removal erases from the selected set, which must not be the
// one being walked.
void UnitsSelection::DeselectArrayUnitsBattleId(std::vector<uint16_t> ids) {
  for (const uint16_t id : ids) RemoveUnitBattleId(id);
}

void UnitsSelection::DeselectAllUnits() {
  DeselectArrayUnitsBattleId(hashSetSelectedUnitBattleId.Values());
  hashSetSelectedUnitVillagerIdToBuild.clear();
}

void UnitsSelection::DeselectAllUnitsVillager() {
  for (const uint16_t id : GetListCloneAllSelectableUnitsBattleIdSelected()) {
    if (IsOfKind(id, UnitBehaviourType::Worker)) RemoveUnitBattleId(id);
  }
}

void UnitsSelection::DeselectAllUnitsToBuild() {
  // Copied before the removals, since RemoveUnitBattleId takes each id out of the villager set
  // too.
  hashSetSelectedUnitVillagerIdToBuild = hashSetSelectedUnitVillagerId;
  DeselectArrayUnitsBattleId(hashSetSelectedUnitBattleId.Values());
}

bool UnitsSelection::PutToAction(uint16_t id) {
  // The selection is checked first, so an unselected id is never inserted. An id that already acts
  // raises no second event.
  if (!hashSetSelectedUnitBattleId.contains(id) || !hashSetSelectedUnitBattleIdToAction.insert(id)) return false;
  OnUnitBattleIdToActionSelected.Raise(id);
  FindUnit(id)->SelectToAction();
  return true;
}

void UnitsSelection::SelectArrayUnitBattleIdToAction(std::vector<uint16_t> ids) {
  for (const uint16_t id : ids) {
    // Puts the villager back, because DeselectAllUnitBattleIdToAction empties the villager set
    // while the units stay selected.
    if (PutToAction(id) && IsOfKind(id, UnitBehaviourType::Worker)) hashSetSelectedUnitVillagerId.insert(id);
  }
}

void UnitsSelection::SelectAllCurrentUnitsSelectedToAction() {
  for (const uint16_t id : GetListCloneAllSelectableUnitsBattleIdSelected()) PutToAction(id);
}

void UnitsSelection::DeselectAllUnitBattleIdToAction() {
  // Walks a copy, as the loop erases from the acting set.
  for (const uint16_t id : GetListCloneAllSelectableUnitsBattleIdToActionSelected()) {
    hashSetSelectedUnitBattleIdToAction.erase(id);
    OnUnitBattleIdToActionDeselected.Raise(id);
    FindUnit(id)->DeselectToAction();
  }
  // The units stay selected, but build orders find no villagers until the set is filled again.
  hashSetSelectedUnitVillagerId.clear();
}

std::vector<uint16_t> UnitsSelection::GetListCloneAllSelectableUnitsBattleIdSelected() const {
  return hashSetSelectedUnitBattleId.Values();
}

std::vector<uint16_t> UnitsSelection::GetListCloneAllSelectableUnitsBattleIdToActionSelected() const {
  return hashSetSelectedUnitBattleIdToAction.Values();
}

void SelectVillagers(const std::vector<uint16_t>& ids) {
  UnitsSelection& selection = *UnitsSelection::Instance;
  selection.DeselectAllUnits();
  // The filter outlives this call: AddUnitBattleId keeps refusing other kinds until it is set
  // again.
  selection.SetUnitBehaviourTypeToSelection(UnitBehaviourType::Worker);
  selection.AddListSelectableUnits(ids);
}

bool UnitsSelection::ThereIsAnyUnitWorkerSelected() const {
  return AnyOfKind(hashSetSelectedUnitBattleId, UnitBehaviourType::Worker);
}

bool UnitsSelection::ThereIsAnyUnitAttackerSelected() const {
  return AnyOfKind(hashSetSelectedUnitBattleId, UnitBehaviourType::Attacker);
}

bool UnitsSelection::ThereIsAnyUnitHeroSelected() const {
  return AnyOfKind(hashSetSelectedUnitBattleId, UnitBehaviourType::Hero);
}

bool UnitsSelection::ThereIsAnyUnitWithAttackBehaviour() const { return AnyFighter(hashSetSelectedUnitBattleId); }

bool UnitsSelection::ThereIsOnlyWorkersSelected() const { return OnlyWorkers(hashSetSelectedUnitBattleId); }

bool UnitsSelection::ThereIsAnyUnitWorkerToActionSelected() const {
  return AnyOfKind(hashSetSelectedUnitBattleIdToAction, UnitBehaviourType::Worker);
}

bool UnitsSelection::ThereIsAnyUnitAttackerToActionSelected() const {
  return AnyOfKind(hashSetSelectedUnitBattleIdToAction, UnitBehaviourType::Attacker);
}

bool UnitsSelection::ThereIsAnyUnitHeroToActionSelected() const {
  return AnyOfKind(hashSetSelectedUnitBattleIdToAction, UnitBehaviourType::Hero);
}

bool UnitsSelection::ThereIsAnyUnitToActionWithAttackBehaviour() const {
  return AnyFighter(hashSetSelectedUnitBattleIdToAction);
}

// Looks at the acting set alone: with a villager and a soldier selected but only the villager
// acting, this is true while ThereIsOnlyWorkersSelected is false.
bool UnitsSelection::ThereIsOnlyWorkersToActionSelected() const {
  return OnlyWorkers(hashSetSelectedUnitBattleIdToAction);
}

}  // namespace varnokast
