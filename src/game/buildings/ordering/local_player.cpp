/*
 * Gives the buildings' controls a route to the components of the player in the local seat, and
 * settles on this phone whether an order may go out. The accessors look the player up again on
 * each call, so no reference to his components is kept here between calls. An order either has its
 * price anticipated, with a click, or is refused with a message and the error sound. Sending it is
 * left to the caller.
 */
#include "game/buildings/ordering/local_player.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/economy/player_population.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/units/catalogue/player_unit_creation_quantity.h"
#include "platform/localization/localized_text.h"

namespace varnokast {
namespace {

const PlayerObjects& Local() {
  const DictionaryConnectionPlayers& players = *DictionaryConnectionPlayers::Instance;
  return players.PlayerInSeat(players.LocalPlayerIdCount());
}

}  // namespace

// The dictionary is tested first, because Local() goes straight through it.
bool LocalPlayerIsInBattle() { return DictionaryConnectionPlayers::Instance && Local().RefPlayerResources; }

PlayerResources& LocalResources() { return *Local().RefPlayerResources; }
PlayerPopulation& LocalPopulation() { return *Local().RefPlayerPopulation; }
DictionaryTechnologiesPlayer& LocalTechnologies() { return *Local().RefDictionaryTechnologiesPlayer; }
BuildingCreation& LocalBuildingCreation() { return *Local().RefBuildingCreation; }
PlayerUnitCreationQuantity& LocalUnitQuantities() { return *Local().RefPlayerUnitCreationQuantity; }

float GetTechnologyValueImprovedStat(std::span<const Ref<SOTechnology>> technologies) {
  float sum = 0;
  for (const Ref<SOTechnology>& technology : technologies) {
    sum += LocalTechnologies().GetTechnologyValueIfResearched(technology->Id);
  }
  return sum;
}

void RefuseOrder(const LocalizedText& reason) {
  PanelTextMessageToPlayer::Instance->SetMessageToPlayer(reason.Get());
  CanvasSoundManager::Instance->PlaySoundWrong();
}

bool PayForOrder(ResourceAmounts price, const LocalizedText& insufficientResources, int unpaidBefore) {
  // On the server, orders sent a moment ago have not lowered the stocks yet, so they are added to
  // the test: with two unpaid orders at 50 wood, the third needs 150 in stock.
  const int times = LocalResources().IsServer() ? unpaidBefore + 1 : 1;
  // The product is formed as an int and brought back by Saturate, since an amount that wrapped to
  // a negative number would pass the test of the stocks.
  const auto owed = [times](int16_t each) { return Saturate<int16_t>(each * times); };
  if (!LocalResources().HaveThisQuantityOfEachResource({owed(price.wood), owed(price.gold), owed(price.food)})) {
    RefuseOrder(insufficientResources);
    return false;
  }
  LocalResources().AnticipatePayment(price);
  CanvasSoundManager::Instance->PlaySoundClick();
  return true;
}

}  // namespace varnokast
