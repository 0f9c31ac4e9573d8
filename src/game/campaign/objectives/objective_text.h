#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class SOObjectiveCampaingStage;
class UiText;

/// Writes the objective's description into the text. One that counts something shows its figures so far, and follows
/// them and the language for as long as `owner` lives; before the stage is played (`counted` false) its figures are
/// nought. Any other follows the language by itself.
void ShowObjective(UiText& text, const Ref<SOObjectiveCampaingStage>& objective, Component& owner, bool counted = true);

}  // namespace varnokast
