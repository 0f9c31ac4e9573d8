/*
 * Picks the prefab that suits a behaviour and creates a group from it for this component's player.
 */
#include "game/modes/bots/bot_units_group_ia_creator.h"

#include "game/modes/bots/bot_unit_group_ia.h"

namespace varnokast {

void BotUnitsGroupIACreator::CreateGroupIA(UnitGroupBehaviour behaviour,
                                           const OrderedSet<uint16_t>& unitBattleIds) const {
  // A group checks for being empty when a unit is removed, so one that began without members would
  // linger until then.
  if (behaviour == UnitGroupBehaviour::Passive || unitBattleIds.empty()) return;
  const bool aggressive = behaviour == UnitGroupBehaviour::Agressive;
  BotUnitGroupIA::Create(aggressive ? prefabBotUnitGroupIAAggresive : prefabBotUnitGroupIADefensive, Player(),
                         unitBattleIds);
}

}  // namespace varnokast
