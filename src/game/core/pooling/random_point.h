#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace varnokast {

/// A source of world points around its object, which turns and scales them.
class RandomPoint : public Component {
 public:
  virtual Vec3 GetRamdomPoint() const = 0;

  AUTHORED(RandomPoint, Component, ())
};

class RandomPointInBox : public RandomPoint {
 public:
  bool useAxisY = false;
  Bounds boundAreaTypeBox;  ///< only its extents count

  Vec3 GetRamdomPoint() const override;

  AUTHORED(RandomPointInBox, RandomPoint, (useAxisY, boundAreaTypeBox))
};

class RandomPointInSphere : public RandomPoint {
 public:
  bool useAxisY = false;
  float radius = 0;  ///< metres

  Vec3 GetRamdomPoint() const override;

  AUTHORED(RandomPointInSphere, RandomPoint, (useAxisY, radius))
};

}  // namespace varnokast
