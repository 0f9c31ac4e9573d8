#pragma once

#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace varnokast {

class AudioSource;
class ParticleEmitter;
class SOSoundContainer;
class Unit;

/// The entrance of a unit that is spawned as `Creating`: its owner sees it rise from the ground, and the server keeps
/// it from harm until then. It stands on the unit's root, since a dedicated server has no model.
class UnitCreationFeedbackResurrectionZovezivuzir : public Component {
 public:
  float timeAnimationResurrection = 1;  ///< seconds
  Curve acResurrection = Curve::Linear();
  Ref<ParticleEmitter> prefabDustTerrain;
  Ref<SOSoundContainer> soSoundContainerResurrection;

 private:
  void OnStart() override { StartSequence(CouUnitCreationFeedback()); }
  Sequence CouUnitCreationFeedback();
  Sequence CouRise();

  Ref<Unit> refUnit;
  Ref<AudioSource> refAudioSource;

  AUTHORED(UnitCreationFeedbackResurrectionZovezivuzir, Component,
           (timeAnimationResurrection, acResurrection, prefabDustTerrain, soSoundContainerResurrection, refUnit,
            refAudioSource))
};

}  // namespace varnokast
