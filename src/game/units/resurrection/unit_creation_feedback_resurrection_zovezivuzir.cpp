/*
 * Plays the entrance of a unit that starts in Creating, and keeps it immune on the server for at
 * least as long as the animation. A client moves the model up from below the ground, while the
 * server waits, lifts the immunity and hands the unit over to Defend. A unit in any other
 * behaviour is left untouched.
 */
#include "game/units/resurrection/unit_creation_feedback_resurrection_zovezivuzir.h"

#include "game/battle_ui/particles/particles_handler.h"
#include "game/battle_ui/sound/play_sound_manager.h"
#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/units/view/unit_view.h"

namespace varnokast {

Sequence UnitCreationFeedbackResurrectionZovezivuzir::CouUnitCreationFeedback() {
  if (refUnit->RefUnitBehaviour().ActualUnitBehaviour() != UnitBehaviours::Creating) co_return;
  if (refUnit->IsServer()) refUnit->RefHealthPointsComponent().ImmuneToDamage = true;
  if (refUnit->IsClient()) co_await CouRise();
  if (!refUnit->IsServer()) co_return;
  co_await Seconds(timeAnimationResurrection);
  refUnit->RefHealthPointsComponent().ImmuneToDamage = false;
  refUnit->RefUnitBehaviour().ForceSetBehaviour(UnitBehaviours::Defend);
}

Sequence UnitCreationFeedbackResurrectionZovezivuzir::CouRise() {
  constexpr float kDepth = 2;  // metres
  PlaySoundManager::Instance->PlaySOSoundContainer(refAudioSource, soSoundContainerResurrection);
  ParticlesHandler::Instance->ForceToCreateParticle(prefabDustTerrain, Position(), Vec3(1));
  const Ref<UnitView> view = GetComponent<UnitView>();
  const Vec3 ground = Position();
  // Held for just as long as the loop below places the model. An exit added inside the loop would
  // have to release the view as well.
  view->held = true;
  // With a linear curve and 1 second, the model is 1.5 metres below ground at 0.25 seconds. A
  // duration of 0 skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < timeAnimationResurrection; elapsed += Time::Delta()) {
    refUnit->transformUnit3DVisual->SetPosition(
        Lerp(ground - kUp * kDepth, ground, acResurrection.Evaluate(elapsed / timeAnimationResurrection)));
    co_await NextFrame();
  }
  view->held = false;
}

}  // namespace varnokast
