#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class Unit;

/// A unit's position arrives in steps. This lets its model glide after it and turn to where it goes or strikes.
class JobsToMoveAndRotateUnits : public Component {
 public:
  static inline Published<JobsToMoveAndRotateUnits> Instance;

  float speedPositionInterpolation = 10;  ///< the share of the gap that closes in a second
  float speedRotationInterpolation = 12;
  float lenghtToNormalizeMovementLenght = 1;  ///< the gap, in metres, at a full walk

  /// Once a frame. Gives the model's speed: 0 at rest, 1 at a full walk.
  float MoveUnit(const Unit& unit) const;

 private:
  void OnCreate() override { Instance = this; }

  AUTHORED(JobsToMoveAndRotateUnits, Component,
           (speedPositionInterpolation, speedRotationInterpolation, lenghtToNormalizeMovementLenght))
};

}  // namespace varnokast
