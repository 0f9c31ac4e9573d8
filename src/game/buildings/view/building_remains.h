#pragma once

#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace varnokast {

// What takes a building's place on a phone when it leaves the battle.

class AudioSource;
class BuildingView;
class ParticleEmitter;
class UnitBoundsStaticFogWar;

struct WrapperParticlesDestruction {
  Ref<ParticleEmitter> goParticles;
  float particlesScale = 1;

  RECORD(WrapperParticlesDestruction, (goParticles, particlesScale))
};

/// A building that dies in sight: it shakes, collapses, and sinks into the ground.
class BuildingDestruction : public Component {
 public:
  float destructionTime = 5;  ///< seconds of sinking
  Curve shakeCurve;  ///< metres over seconds
  float maxInclineAngle = 5;  ///< degrees
  std::vector<WrapperParticlesDestruction> arrayMainParticleSystemDestruction;  ///< one of them plays
  std::vector<WrapperParticlesDestruction> arrayComplementaryParticleSystemDestruction;  ///< all play
  Ref<AudioSource> audioSourceDestruction;

  void Setup(const BuildingView& building);

 private:
  Sequence CouFall();
  void Collapse();

  Ref<SceneObject> goActualBuildRenderInClient;
  Ref<SceneObject> goBaseBuildRenderInClient;

  AUTHORED(BuildingDestruction, Component,
           (destructionTime, shakeCurve, maxInclineAngle, arrayMainParticleSystemDestruction,
            arrayComplementaryParticleSystemDestruction, audioSourceDestruction))
};

/// A building that dies out of sight stays as it was last seen, until its ground is seen again.
class BuildDestructionInFogOfWar : public Component {
 public:
  Ref<UnitBoundsStaticFogWar> refUnitBoundsStaticFogWar;

  void Setup(const BuildingView& building);

 private:
  void Vanish() { Destroy(GetObject()); }

  AUTHORED(BuildDestructionInFogOfWar, Component, (refUnitBoundsStaticFogWar))
};

/// A building that outlasts the battle leaves a lifeless copy.
struct CreateBuildingAfterBattleFinished {
  static void Setup(const BuildingView& building);
};

}  // namespace varnokast
