/*
 * Loads each scene from the action that the fade runs once the screen is covered.
 */
#include "game/shell/scenes_loader.h"

#include "game/shell/transition_animation_ui.h"

namespace varnokast {
namespace {

void LoadBehindFade(const char* scene) {
  constexpr float kHoldSeconds = 0.5f;
  // The lambda keeps only the pointer and runs later, so `scene` must outlive the fade, as the
  // string constants do.
  TransitionAnimationUI::Instance->ExecuteTransition(true, kHoldSeconds, [scene] { Scenes().Load(scene); });
}

}  // namespace

void ScenesLoader::LoadSceneLobby() { LoadBehindFade(LobbyScene); }

void ScenesLoader::LoadSceneBattlePreparationLoad() { LoadBehindFade(SceneBattlePreparationLoad); }

}  // namespace varnokast
