#pragma once

#include "support/battle.h"

namespace varnokast {

class Building;
class Unit;

/// A campaign stage played from its own scene on its lowest tier, stepped a tenth of a second a frame. The test ends
/// the opening conversation itself (support/stage_story.h).
class StageBattle : public TestBattle {
 public:
  /// Takes the map and the scene; the seats and teams are as given.
  explicit StageBattle(BattleOptions options);

  /// The seat's units of a kind ("villager"), or of every kind but villagers for "soldiers".
  std::vector<Ref<Unit>> UnitsOf(size_t seat, const std::string& kind) const;
  std::vector<Ref<Building>> BuildingsOf(size_t seat, const std::string& kind) const;
  /// The first, or none.
  Ref<Building> BuildingOf(size_t seat, const std::string& kind) const;

  /// The stage has its result.
  static bool Decided();
  static bool Won();
  /// With VARNOKAST_SCREENSHOTS set, pictures the place under that name.
  void Look(Vec3 place, const std::string& name);
};

}  // namespace varnokast
