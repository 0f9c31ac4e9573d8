#pragma once

#include "platform/base/describe.h"
#include "platform/scene/object.h"

namespace varnokast {

class UiText;

/// The texts of the stats of a unit, or of the defender of a building, as a description panel shows them. A stat that
/// sits in a row of its own has its row hidden where it does not apply; a panel leaves empty the texts it does not
/// show.
struct StatTexts {
  Ref<UiText> textHealthPoints;
  Ref<UiText> textAttack;
  Ref<UiText> textArmor;
  Ref<UiText> textVisionRange;
  Ref<UiText> textAttackRange;
  Ref<UiText> textAccuracy;
  Ref<UiText> textSpeed;
  Ref<UiText> textDamageRadius;
  Ref<UiText> textAttackReloadTime;

  /// Writes what a stat shows, and shows its row only where it applies. Nothing for a text that the panel lacks.
  static void ShowRow(const Ref<UiText>& text, bool applies, std::string shown);

  RECORD(StatTexts, (textHealthPoints, textAttack, textArmor, textVisionRange, textAttackRange, textAccuracy, textSpeed,
                     textDamageRadius, textAttackReloadTime))
};

}  // namespace varnokast
