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
  /// A colour of six hexadecimal digits on what a level shows: the model on its object, which takes the level's look,
  /// and everything beneath, which each level shows or hides. Throws for a level that the unit does not have; a text
  /// that is no colour changes nothing.
  void SetTeamColorFromHexagesimal(int level, std::string_view colorHexagesimal) const;
  void ShowLevelUp();

 private:
  Sequence CouDelayLevelUpFeedback();

  AUTHORED(UnitVisualUpgradesController, Component,
           (arrayModelsUpgrade, arrayGameObjectsUpgrade, prefabParticlesUnitLevelUp, onLevelUpShown))
};

}  // namespace varnokast
