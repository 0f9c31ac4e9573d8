#include "game/units/view/jobs_to_move_and_rotate_units.h"

#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/entity/unit.h"

namespace varnokast {

float JobsToMoveAndRotateUnits::MoveUnit(const Unit& unit) const {
  constexpr float kAtRest = 0.04f;  // metres
  SceneObject& model = *unit.transformUnit3DVisual;
  const Vec3 gap = unit.Position() - model.Position();
  if (!IsZero(gap))
    model.SetPosition(Lerp(model.Position(), unit.Position(), speedPositionInterpolation * Time::Delta()));

  const float distance = Length(XZ(gap));
  const bool walks = distance > kAtRest;
  if (const Vec3 lookAt = unit.RefUnitBehaviour().LookToPositionWhenExecuteActualBehaviour();
      walks || !IsZero(lookAt)) {
    const Vec2 heading = XZ(walks ? gap : lookAt - model.Position());
    model.SetRotation(
        Slerp(model.Rotation(), LookRotation(FromXZ(heading)), speedRotationInterpolation * Time::Delta()));
  }
  return walks ? distance / lenghtToNormalizeMovementLenght : 0;
}

}  // namespace varnokast
