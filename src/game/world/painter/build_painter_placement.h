#pragma once

#include "game/buildings/placement/building_placement.h"

namespace varnokast {

/// A town centre that has been put on the map in the painter: a model, and a box that keeps others off it.
class BuildingPainter : public Component {
 public:
  void Setup(const SOBuildingCreateCost& cost, Vec3 position);

  AUTHORED(BuildingPainter, Component, ())
};

class BuildPainterPlacement : public BuildingPlacement {
 public:
  static inline Published<BuildPainterPlacement> Instance;

  /// Does nothing when the place that the ghost is still gliding to is blocked.
  void CreateBuildingPainterOnGroundAtPosition();

 private:
  void OnCreate() override;
  void Confirm() override { CreateBuildingPainterOnGroundAtPosition(); }

  Ref<SceneObject> transformContainerBuildingsCreated;
  Ref<BuildingPainter> prefabBuildingPainter;

  AUTHORED(BuildPainterPlacement, BuildingPlacement, (transformContainerBuildingsCreated, prefabBuildingPainter))
};

}  // namespace varnokast
