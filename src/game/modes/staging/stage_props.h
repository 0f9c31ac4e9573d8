#pragma once

// Operations for a scripted scene's events to be wired to.

#include "platform/scene/component.h"

namespace varnokast {

class Animator;
class MeshRenderer;

class PlayAnimationTrigger : public Component {
 public:
  void Play();

 private:
  Ref<Animator> refAnimator;

  AUTHORED(PlayAnimationTrigger, Component, (refAnimator, Play))
};

class SetupTeamColorsToMeshRenderers : public Component {
 public:
  void SetupTeamColor(const std::string& playerIdLogin);

 private:
  std::vector<Ref<MeshRenderer>> arrayRenderers;

  AUTHORED(SetupTeamColorsToMeshRenderers, Component, (arrayRenderers, SetupTeamColor))
};

}  // namespace varnokast
