/*
 * Dresses a unit's model for its level and team. A level picks the model on this object and
 * switches the extra objects of each tier, while colours go to every renderer beneath, hidden ones
 * included, so a tier shown later already has its colour. A level-up is shown as a pooled effect
 * after a short random delay.
 */
#include "game/units/view/unit_visual_upgrades_controller.h"

#include "game/core/pooling/pool.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/team_color.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"

namespace varnokast {

void UnitVisualUpgradesController::SetUnitVisualsToLevel(int level) const {
  if (!arrayModelsUpgrade.empty()) {
    // With three models, level 5 takes index 2 and level -1 takes index 0. Without models the
    // renderer keeps what it has.
    GetComponent<MeshRenderer>()->model =
        arrayModelsUpgrade[std::clamp<int>(level, 0, std::ssize(arrayModelsUpgrade) - 1)];
  }
  // Shown and hidden by their objects, as the fog of war enables and disables the renderers.
  const int tier = std::clamp<int>(level, 0, std::max<int>(std::ssize(arrayGameObjectsUpgrade) - 1, 0));
  for (int each = 0; each < std::ssize(arrayGameObjectsUpgrade); ++each) {
    for (const Ref<MeshRenderer>& renderer : arrayGameObjectsUpgrade[each].arrayRenderersUnitUpgradeTier) {
      // A renderer listed in two tiers ends as the later one sets it, so list it in one.
      if (renderer) renderer->GetObject().SetActive(each == tier);
    }
  }
}

void UnitVisualUpgradesController::SetTeamColor(const std::string& playerIdLogin) const {
  for (const Ref<MeshRenderer>& renderer : GetObject().GetComponentsInChildren<MeshRenderer>(Search::WithInactive)) {
    TeamColor::Instance->SetupTeamMaterialPropertyBlockColorFromPlayerId(playerIdLogin, *renderer);
  }
}

void UnitVisualUpgradesController::SetTeamColorFromHexagesimal(int level, std::string_view colorHexagesimal) const {
  // Counted by models alone: a unit without them has only level 0.
  const int levels = std::max<int>(std::ssize(arrayModelsUpgrade), 1);
  if (level < 0 || level >= levels)
    throw std::out_of_range(fmt::format("a unit of {} levels has no level {}", levels, level));
  const std::optional<Color> color = Color::FromHex(colorHexagesimal);
  if (!color) return;
  for (const Ref<MeshRenderer>& renderer : GetObject().GetComponentsInChildren<MeshRenderer>(Search::WithInactive)) {
    renderer->SetTeamColor(*color);
  }
}

void UnitVisualUpgradesController::ShowLevelUp() {
  if (!prefabParticlesUnitLevelUp || !FogWarSetup::Instance->GetIfWorldPositionIsFullVisible(Position())) return;
  // A second level-up during the delay replaces the first, so one effect shows.
  StopAllSequences();
  StartSequence(CouDelayLevelUpFeedback());
}

Sequence UnitVisualUpgradesController::CouDelayLevelUpFeedback() {
  // Units that level up together burst at slightly different moments.
  co_await Seconds(Rng().Range(0.0f, 0.25f));
  Pool::Instance->InstantiateGameObjectPooleable(prefabParticlesUnitLevelUp->GetObject(), Position() + kUp * 1.25f);
  onLevelUpShown.Raise();
}

}  // namespace varnokast
