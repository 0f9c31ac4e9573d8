#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace varnokast {

/// A drifting height field around its object.
class PerlinNoise : public Component {
 public:
  float resolution = 1;  ///< metres across one feature
  float valueXOffset = 0;
  float valueZOffset = 0;
  float animationValueXOffsetSpeed = 0;  ///< features a second
  float animationValueZOffsetSpeed = 0;
  Bounds boundsPerlinNoise;  ///< its height is the amplitude

  /// The point is an offset from the object, which also turns and scales it if `transformFromLocalToWorld`.
  float EvaluatePerlinNoise(float x, float z, bool transformFromLocalToWorld) const;
  Vec3 EvaluateNormalPerlinNoise(float x, float z, bool transformFromLocalToWorld) const;

 private:
  void OnUpdate() override;

  AUTHORED(PerlinNoise, Component,
           (resolution, valueXOffset, valueZOffset, animationValueXOffsetSpeed, animationValueZOffsetSpeed,
            boundsPerlinNoise))
};

}  // namespace varnokast
