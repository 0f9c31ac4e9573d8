#pragma once

#include "support/battle.h"

namespace varnokast {

class SOCampaingStage;

/// Every stage of the shipped campaigns, campaign by campaign in stage order, from the current runtime's content.
std::vector<Ref<SOCampaingStage>> ShippedStages();

/// A campaign stage played from its own scene on its lowest tier, stepped a tenth of a second a frame. The test ends
/// the opening conversation itself (support/stage_story.h).
class StageBattle : public TestBattle {
 public:
  /// Takes the map and the scene; the seats and teams are as given.
  explicit StageBattle(BattleOptions options);
  /// On that tier of the stage asset at `stage`, such as "campaign/revazaroriv/stage_2".
  StageBattle(BattleOptions options, const std::string& stage, int tier);

  /// The stage has its result.
  static bool Decided();
  static bool Won();
  /// With VARNOKAST_SCREENSHOTS set, pictures the place under that name.
  void Look(Vec3 place, const std::string& name);
};

}  // namespace varnokast
