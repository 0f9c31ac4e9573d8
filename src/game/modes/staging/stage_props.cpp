/*
 * Lets scene events start an animation or paint a set of renderers in a player's team colour.
 */
#include "game/modes/staging/stage_props.h"

#include "game/world/team_color.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"

namespace varnokast {

// The animator's controller needs a trigger of exactly this name.
void PlayAnimationTrigger::Play() { refAnimator->SetTrigger("PlayAnimation"); }

void SetupTeamColorsToMeshRenderers::SetupTeamColor(const std::string& playerIdLogin) {
  for (const Ref<MeshRenderer>& renderer : arrayRenderers) {
    TeamColor::Instance->SetupTeamMaterialPropertyBlockColorFromPlayerId(playerIdLogin, *renderer);
  }
}

}  // namespace varnokast
