/*
 * Each frame, hands a bar for a hurt, visible unit to the shared drawer, coloured by whose unit it
 * is.
 */
#include "game/units/view/draw_unit_health_points_component.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/buildings/view/draw_all_health_points_component.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "platform/base/prefetch.h"

namespace varnokast {

void DrawUnitHealthPointsComponent::OnLateUpdate() {
  if (!refUnit || !refUnit->IsClient() || refUnitDynamicFogWar->IsHideInFogWar()) return;
  const float level = refUnit->RefHealthPointsComponent().HealthPointsNormalized();
  // A unit at full health gets no bar, and the check against the camera is made only for hurt
  // ones.
  if (level >= 1 || !CameraRenderBoundsXZ::Instance->GetIfWorldPositionCanBeRendered(refUnit->Position())) return;
  DrawAllHealthPointsComponent::Instance->AddHealthBarToDraw(level, ColorOfOwner(), Position() + kUp * positionYOffset);
}

void DrawUnitHealthPointsComponent::PrefetchLateUpdate(int wave) {
  if (PrefetchSelfThenAnchors(wave, *this, refUnit, refUnitDynamicFogWar)) return;
  // Health prefetching counts its waves from zero, so wave 2 here is its wave 0.
  if (const Unit* unit = refUnit.Get()) unit->PrefetchHealth(wave - 2);
  if (const UnitDynamicFogWar* fog = refUnitDynamicFogWar.Get(); fog && wave == 2) fog->PrefetchVisibility();
}

Color DrawUnitHealthPointsComponent::ColorOfOwner() const {
  const PlayerObjects* local = DictionaryConnectionPlayers::Instance->LocalPlayerObjects();
  // Without a local player every unit gets the enemy colour. The team is compared first, so the
  // line below only has to tell the player's own units from an ally's.
  if (!local || local->PlayerTeamId != refUnit->PlayerTeamId()) return healthBarColorEnemy;
  return local == &refUnit->Player() ? healthBarColor : healthBarColorAlly;
}

}  // namespace varnokast
