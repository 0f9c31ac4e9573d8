#pragma once

#include "game/shell/utilities/spline_container.h"

namespace varnokast {

/// Carries an object along a spline at an even speed.
class MoveObjectAlongSplineCurve : public Component {
 public:
  Ref<SplineContainer> refSplineContainer;
  int indexSpline = 0;
  Ref<SceneObject> transformTargetObjectToMove;
  Vec3 offsetPosition;
  float speedMovement = 0;  ///< metres a second
  float actualPosition = 0;  ///< metres from the start; a new run goes on from it
  bool startMovementAtOnEnable = false;
  Event<> OnObjectReachEndOfSplineCurve;

  void StartToExecuteMovement() { StartSequence(CouMove()); }

 private:
  void OnCreate() override { splineLength = refSplineContainer->Length(indexSpline); }
  void OnEnable() override;
  Sequence CouMove();

  float splineLength = 0;

  AUTHORED(MoveObjectAlongSplineCurve, Component,
           (refSplineContainer, indexSpline, transformTargetObjectToMove, offsetPosition, speedMovement, actualPosition,
            startMovementAtOnEnable, OnObjectReachEndOfSplineCurve, StartToExecuteMovement))
};

}  // namespace varnokast
