/*
 * Each frame adds speed times frame time to the distance travelled, and places the object at that
 * share of the length measured at creation. The event follows the loop's end.
 */
#include "game/shell/utilities/move_object_along_spline_curve.h"

namespace varnokast {

void MoveObjectAlongSplineCurve::OnEnable() {
  if (startMovementAtOnEnable) StartToExecuteMovement();
}

Sequence MoveObjectAlongSplineCurve::CouMove() {
  do {
    actualPosition += speedMovement * Time::Delta();
    const Vec3 point = refSplineContainer->PointAt(indexSpline, InverseLerp(0, splineLength, actualPosition));
    transformTargetObjectToMove->SetPosition(point + offsetPosition);
    co_await NextFrame();
  } while (actualPosition < splineLength);
  OnObjectReachEndOfSplineCurve.Raise();
}

}  // namespace varnokast
