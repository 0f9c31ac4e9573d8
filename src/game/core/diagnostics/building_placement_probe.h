#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// A developer's aid: counts the places of the map where a small building would fit.
class BuildingPlacementProbe : public Component {
 public:
  static constexpr int kSide = 160;  ///< metres
  static constexpr int kBuildingSide = 4;

  /// Whether the square with that lower corner lies on the map and holds no obstacle.
  bool CanBuild(int x, int z, int size) const;
  void RemoveObstacle(int x, int z);
  /// Every place that was ever found free.
  size_t FreePlaceCount() const { return std::ranges::count(freePlaces, true); }

 private:
  void OnStart() override { StartSequence(CouSurvey()); }
  Sequence CouSurvey();
  void SetObstacle(int x, int z, bool present);
  void CollectFreePlaces();
  /// The obstacles with both coordinates below these.
  int CountBelow(int x, int z) const;

  std::vector<bool> obstacles = std::vector<bool>(kSide * kSide);
  std::vector<bool> freePlaces = std::vector<bool>(kSide * kSide);
  /// A two-dimensional Fenwick tree over `obstacles`, counted from 1.
  std::vector<int> sums = std::vector<int>((kSide + 1) * (kSide + 1));

  AUTHORED(BuildingPlacementProbe, Component, ())
};

}  // namespace varnokast
