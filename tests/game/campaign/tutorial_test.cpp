/*
 * Checks that selecting a unit of a chosen type raises an event, using the real UnitsSelection of
 * a running battle. A counter subscribed to the event goes up by one for each raise, so the
 * expected values are running totals across the whole test.
 */
#include "game/battle_ui/selection/units_selection.h"
#include "game/campaign/tutorial/select_first_unit.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "support/armies.h"
#include "support/battle.h"

namespace varnokast {
namespace {

TEST(TutorialSelection, TellsEachSelectionOfAUnitOfItsTypeAndNoOtherWhileEnabled) {
  TestBattle battle;
  const Ref<ScriptableEventEmpty> selected = MakeAsset<ScriptableEventEmpty>();
  int told = 0;
  SceneObject& hearer = SceneObject::Create("Hearer");
  selected->Subscribe({&hearer, [&] { ++told; }});
  SelectFirstUnit& watch = SceneObject::Create("Select").AddComponent<SelectFirstUnit>([&](SelectFirstUnit& select) {
    select.seSelectUnit = selected;
    select.soUnitTypeToSelect = Content::Current().Load<SOUnitType>("units/types/villager");
  });
  const Ref<Unit> archer = SpawnUnit("archer", 0, {60, 40});
  const Ref<Unit> villager = SpawnUnit("villager", 0, {62, 40});
  battle.Run(1);
  UnitsSelection& selection = *UnitsSelection::Instance;

  selection.AddUnitBattleIdAnyBehaviourType(archer->UnitBattleId());
  EXPECT_EQ(told, 0) << "an archer is not a villager";
  selection.AddUnitBattleIdAnyBehaviourType(villager->UnitBattleId());
  EXPECT_EQ(told, 1);
  // The villager is dropped first so that adding it again is a new selection, not a repeat within
  // the current one.
  selection.DeselectAllUnits();
  selection.AddUnitBattleIdAnyBehaviourType(villager->UnitBattleId());
  EXPECT_EQ(told, 2) << "the same villager selected again tells again";

  // The selection is emptied here too; otherwise a silent watcher could be put down to the
  // villager still being selected.
  selection.DeselectAllUnits();
  watch.GetObject().SetActive(false);
  selection.AddUnitBattleIdAnyBehaviourType(villager->UnitBattleId());
  EXPECT_EQ(told, 2) << "switched off, it hears nothing";
}

}  // namespace
}  // namespace varnokast
