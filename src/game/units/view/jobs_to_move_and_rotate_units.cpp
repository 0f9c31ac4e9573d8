#include "game/units/view/jobs_to_move_and_rotate_units.h"

#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/entity/unit.h"

namespace varnokast {

float JobsToMoveAndRotateUnits::MoveUnit(const Unit& unit) const {
  constexpr float kAtRest = 0.005f;  // of the normalised speed
  SceneObject& model = *unit.transformUnit3DVisual;
  const Vec3 from = model.Position();
  const Vec3 gap = unit.Position() - from;
  const bool glides = !IsZero(gap);
  const Vec3 place = !glides ? from : Lerp(from, unit.Position(), speedPositionInterpolation * Time::Delta());

  Quat turn = model.Rotation();
  bool turns = false;
  const float speed = Length(XZ(gap)) / lenghtToNormalizeMovementLenght;
  const bool walks = speed > kAtRest;
  if (const Vec3 lookAt = unit.RefUnitBehaviour().LookToPositionWhenExecuteActualBehaviour();
      walks || !IsZero(lookAt)) {
    const Vec2 heading = XZ(walks ? gap : lookAt - place);
    turns = true;
    turn = Slerp(turn, LookRotation(FromXZ(heading)), speedRotationInterpolation * Time::Delta());
  }
  // A phone stands the model apart at the top of the scene, where its own place and turn are those in the world: both
  // are set in one move, so that it is marked moved and its pose worked out once a frame.
  if (model.Parent()) {
    if (glides) model.SetPosition(place);
    if (turns) model.SetRotation(turn);
  } else {
    model.SetLocalPositionAndRotation(place, turn);
  }
  return walks ? speed : 0;
}

}  // namespace varnokast
