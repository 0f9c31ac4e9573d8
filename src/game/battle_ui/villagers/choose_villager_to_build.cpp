/*
 * Ranks a seat's villagers by their distance to a place, after filtering them by what they are
 * doing. A setting decides between one search over all accepted behaviours and an idle search with
 * the busy ones as fallback.
 */
#include "game/battle_ui/villagers/choose_villager_to_build.h"

#include "game/shell/game_settings.h"
#include "game/units/behaviours/unit_behaviours.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/villagers/unit_villager.h"

namespace varnokast {

Ref<UnitVillager> ChooseVillagerToBuild(uint8_t playerIdCount, Vec3 place) {
  using enum UnitBehaviours;
  const auto nearest = [&](UnitBehaviours doing) {
    const auto villagers =
        DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsVillagerOfPlayerIdCount(playerIdCount, doing);
    // Height is ignored, and of two equally near villagers the first in the list wins.
    const auto found = std::ranges::min_element(
        villagers, {}, [&](const Ref<Unit>& unit) { return DistanceXZ(unit->Position(), place); });
    return found == villagers.end() ? nullptr : found->As<UnitVillager>();
  };
  const UnitBehaviours busy = MoveToPosition | Work | Patrol;
  if (GameSettings::Instance->SelectVillagerMoreNearToBuild()) return nearest(Idle | busy);
  // An idle villager 40 metres away beats a patrolling one at 5; with the setting on, the
  // patrolling one goes.
  const Ref<UnitVillager> idle = nearest(Idle);
  return idle ? idle : nearest(busy);
}

}  // namespace varnokast
