#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class MeshRenderer;
class Model;
class ParticleEmitter;

/// What one level shows beside its model, such as the helmet that its head wears.
struct WrapperGameObjectsUpgrade {
  std::vector<Ref<MeshRenderer>> arrayRenderersUnitUpgradeTier;  ///< shown at this level only
  RECORD(WrapperGameObjectsUpgrade, (arrayRenderersUnitUpgradeTier))
};

/// Gives a unit's model the look of its level. Previews use it too, with no unit behind it.
class UnitVisualUpgradesController : public Component {
 public:
  std::vector<Ref<Model>> arrayModelsUpgrade;  ///< by level
  std::vector<WrapperGameObjectsUpgrade> arrayGameObjectsUpgrade;  ///< by level
  Ref<ParticleEmitter> prefabParticlesUnitLevelUp;
  Event<> onLevelUpShown;

  /// A level past the last looks like the last.
  void SetUnitVisualsToLevel(int level) const;
  /// Of everything on and beneath its object.
  void SetTeamColor(const std::string& playerIdLogin) const;
  void ShowLevelUp();

 private:
  Sequence CouDelayLevelUpFeedback();

  AUTHORED(UnitVisualUpgradesController, Component,
           (arrayModelsUpgrade, arrayGameObjectsUpgrade, prefabParticlesUnitLevelUp, onLevelUpShown))
};

}  // namespace varnokast
