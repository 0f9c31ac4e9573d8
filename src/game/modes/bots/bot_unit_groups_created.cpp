/*
 * Keeps the list of live groups, which they join on server start and leave on server stop.
 */
#include "game/modes/bots/bot_unit_groups_created.h"

#include "game/modes/bots/bot_unit_group_ia.h"

namespace varnokast {

void BotUnitGroupsCreated::AddUnitGroupIA(BotUnitGroupIA& group) { listBotUnitGroupIACreated.push_back(group); }

void BotUnitGroupsCreated::RemoveUnitGroupIA(BotUnitGroupIA& group) { std::erase(listBotUnitGroupIACreated, &group); }

void BotUnitGroupsCreated::ChangeAllGroupsToAggresive() {
  // Creating and despawning groups changes the list, so the loop needs a copy; over the live list
  // it could also reach the new groups and replace those in turn.
  for (const Ref<BotUnitGroupIA>& old : std::vector(listBotUnitGroupIACreated)) {
    BotUnitGroupIA::Create(botUnitGroupIAAggresive, old->Player(), old->GetHashSetUnitsInGroup());
    old->Despawn();
  }
}

}  // namespace varnokast
