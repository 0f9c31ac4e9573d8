/*
 * Extends the base player record with the component that makes this bot's unit groups; waves read
 * it from the record to group the units they create.
 */
#pragma once

#include "game/battle_setup/players/add_new_player_to_world.h"

namespace varnokast {

/// Enters a computer player in the registry.
class AddNewPlayerBotToWorld : public AddNewPlayerToWorld {
 private:
  PlayerObjects MakeRecord() const override {
    PlayerObjects record = AddNewPlayerToWorld::MakeRecord();
    record.RefBotUnitsGroupIaCreator = refBotUnitsGroupIaCreator;
    return record;
  }

  Ref<BotUnitsGroupIACreator> refBotUnitsGroupIaCreator;

  AUTHORED(AddNewPlayerBotToWorld, AddNewPlayerToWorld, (refBotUnitsGroupIaCreator))
};

}  // namespace varnokast
