#pragma once

// Orders to the acting units. Each sends the units' own remote calls and pops up the marker; the server checks the
// rules. Units are placed in a square that faces the way they go.

#include "game/battle_ui/touch/touch_picks.h"

namespace varnokast {

enum class UnitBehaviourType : uint8_t;

void SelectGroundToMove(Vec3 ground, const std::vector<UnitBehaviourType>& kinds);
/// For soldiers and heroes, and only when the settings allow it.
void SelectGroundToMoveAttacking(Vec3 ground);
void SelectGroundToPatrol(Vec3 ground);
// Nothing is ordered against targets that are all gone.
void SelectGroundToAttackUnitEnemy(Vec3 ground, const std::vector<Ref<Unit>>& targets);
void SelectGroundToAttackBuildingEnemy(Vec3 ground, Ref<Building> target);

/// Spreads the villagers over the nearest resources of the kind at that point, five to each.
void SelectGroundForUnitsVillagers(Vec3 ground, LayerMask layerMaskResources);
/// Has the villagers build or repair what stands at that point.
void SelectBuildingToBuildForUnitsVillagers(Vec3 ground);

}  // namespace varnokast
