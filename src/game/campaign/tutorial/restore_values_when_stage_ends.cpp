/*
 * Copies a list of shared flags on creation and writes them back on destruction.
 */
#include "game/campaign/tutorial/restore_values_when_stage_ends.h"

namespace varnokast {

void RestoreValuesWhenStageEnds::OnCreate() {
  valuesAtStart.clear();
  for (const Ref<ScriptableValueBool>& value : arraySvToRestore) valuesAtStart.push_back(value->Value());
}

void RestoreValuesWhenStageEnds::OnDestroy() {
  // Pairs by index, so arraySvToRestore must keep its order meanwhile.
  for (size_t index = 0; index < valuesAtStart.size(); ++index) arraySvToRestore[index]->SetValue(valuesAtStart[index]);
}

}  // namespace varnokast
