#pragma once

#include "game/battle_ui/local_battle.h"
#include "game/core/singleton.h"

namespace varnokast {

/// The local player's selected units, and those among them that act: only these receive orders. Its events are raised
/// once the set has changed.
class UnitsSelection : public Singleton<UnitsSelection> {
 public:
  using Ids = OrderedSet<uint16_t>;

  Event<uint16_t> OnUnitBattleIdSelected;
  Event<uint16_t> OnUnitBattleIdDeselected;
  Event<uint16_t> OnUnitBattleIdToActionSelected;
  Event<uint16_t> OnUnitBattleIdToActionDeselected;
  Event<> OnAnyUnitBattleIdSelected;

  // Adding. An id that is not registered is skipped.

  /// A unit passes when the filter has every bit of its kind. Soldiers and heroes go together.
  void SetUnitBehaviourTypeToSelection(UnitBehaviourType filter);
  void SetAllUnitBehaviourTypeToSelection();
  void AddUnitBattleId(uint16_t id);
  void AddUnitBattleIdAnyBehaviourType(uint16_t id);
  /// False when it was selected already; true even when the filter turns it away.
  bool AddSelectableUnit(uint16_t id);
  void AddListSelectableUnits(const std::vector<uint16_t>& ids);
  void AddListSelectableUnitsAnyBehaviourType(const std::vector<uint16_t>& ids);

  // Removing

  void RemoveUnitBattleId(uint16_t id);
  void DeselectArrayUnitsBattleId(std::vector<uint16_t> ids);
  void RemoveListSelectableUnits(std::vector<uint16_t> ids) { DeselectArrayUnitsBattleId(std::move(ids)); }
  void DeselectAllUnits();
  void DeselectAllUnitsVillager();
  /// Empties the selection, but remembers its villagers for the next construction site.
  void DeselectAllUnitsToBuild();
  void DeselectedAllUnitVillagerIdToBuild() { hashSetSelectedUnitVillagerIdToBuild.clear(); }

  // Acting. Only what is selected can act.

  void SelectArrayUnitBattleIdToAction(std::vector<uint16_t> ids);
  void SelectAllCurrentUnitsSelectedToAction();
  void DeselectAllUnitBattleIdToAction();

  const Ids& HashSetSelectedUnitBattleId() const { return hashSetSelectedUnitBattleId; }
  const Ids& HashSetSelectedUnitBattleIdToAction() const { return hashSetSelectedUnitBattleIdToAction; }
  /// The villagers that an order to build or repair goes to.
  const Ids& HashSetSelectedUnitVillagerId() const { return hashSetSelectedUnitVillagerId; }
  /// It may hold ids of villagers that have died since.
  const Ids& HashSetSelectedUnitVillagerIdToBuild() const { return hashSetSelectedUnitVillagerIdToBuild; }
  std::vector<uint16_t> GetListCloneAllSelectableUnitsBattleIdSelected() const;
  std::vector<uint16_t> GetListCloneAllSelectableUnitsBattleIdToActionSelected() const;

  // A unit counts as a worker, an attacker or a hero only when its kind is exactly that.
  bool ThereIsAnyUnitSelected() const { return !hashSetSelectedUnitBattleId.empty(); }
  bool ThereIsAnyUnitWorkerSelected() const;
  bool ThereIsAnyUnitAttackerSelected() const;
  bool ThereIsAnyUnitHeroSelected() const;
  bool ThereIsAnyUnitWithAttackBehaviour() const;
  bool ThereIsOnlyWorkersSelected() const;
  bool ThereIsAnyUnitSelectedToAction() const { return !hashSetSelectedUnitBattleIdToAction.empty(); }
  bool ThereIsAnyUnitWorkerToActionSelected() const;
  bool ThereIsAnyUnitAttackerToActionSelected() const;
  bool ThereIsAnyUnitHeroToActionSelected() const;
  bool ThereIsAnyUnitToActionWithAttackBehaviour() const;
  bool ThereIsOnlyWorkersToActionSelected() const;

 private:
  void OnEnable() override;
  void OnDisable() override { removals.Stop(); }
  /// False when it is not selected, or acts already.
  bool PutToAction(uint16_t id);

  Ids hashSetSelectedUnitBattleId;
  Ids hashSetSelectedUnitBattleIdToAction;
  Ids hashSetSelectedUnitVillagerId;
  Ids hashSetSelectedUnitVillagerIdToBuild;
  UnitBehaviourType actualUnitBehaviourTypeToSelection{};
  RegistryWatch removals;

  AUTHORED(UnitsSelection, Singleton, (OnAnyUnitBattleIdSelected, DeselectAllUnits))
};

/// Makes these villagers the whole selection.
void SelectVillagers(const std::vector<uint16_t>& ids);

}  // namespace varnokast
