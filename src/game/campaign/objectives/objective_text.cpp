/*
 * Writes an objective's text and, if it is counted, hangs one refresh on its progress values and
 * on the language.
 */
#include "game/campaign/objectives/objective_text.h"

#include "game/campaign/data/so_campaing_stage.h"
#include "platform/localization/localization.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ShowObjective(UiText& text, const Ref<SOObjectiveCampaingStage>& objective, Component& owner, bool counted) {
  if (objective->arraySvProgress.empty()) return text.SetText(objective->localizedObjectiveDescription);
  text.SetText(objective->DescriptionWithProgress(counted));
  if (!counted) return;
  // It keeps its own references and tests both, so a text that is gone before the owner is
  // skipped. It writes the whole description anew, whichever value changed.
  const auto refresh = [shown = Ref<UiText>(text), objective] {
    if (shown && objective) shown->SetText(objective->DescriptionWithProgress());
  };
  for (const Ref<ScriptableValueInt>& progress : objective->arraySvProgress) {
    if (progress) progress->OnValueChanged.Add({&owner, refresh});
  }
  Localization::Current().onLocaleChanged.Add({&owner, refresh});
}

}  // namespace varnokast
