/*
 * Adds a fixed income to the player's stocks at a steady interval, with amounts that follow the
 * technologies researched. Subscriptions wait until the dictionaries are set up, because
 * technologies are looked up there by id, and the payment loop starts right after them.
 */
#include "game/buildings/economy/player_resources_passive_income.h"

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"

namespace varnokast {

void PlayerResourcesPassiveIncome::OnServerStart() {
  WaitingStartGame::Instance->OnAllDictionariesSetup.Add({this, &PlayerResourcesPassiveIncome::SuscribeToTechnologies});
}

void PlayerResourcesPassiveIncome::OnServerStop() {
  // The gate may already be gone when the server shuts down.
  if (WaitingStartGame::Instance) WaitingStartGame::Instance->OnAllDictionariesSetup.RemoveAllOf(this);
}

void PlayerResourcesPassiveIncome::SuscribeToTechnologies() {
  DictionaryTechnologiesPlayer& researched = *Player().RefDictionaryTechnologiesPlayer;
  const auto follow = [&](const std::vector<Ref<SOTechnology>>& technologies, int16_t& income) {
    for (const Ref<SOTechnology>& technology : technologies) {
      // One that no empire of this battle lists still carries its id of an earlier battle.
      if ((*DictionarySOTechnology::Instance)[technology->Id] != technology) continue;
      const int value = TruncateToInt(technology->technologyValue);
      // The lambda refers to one of this object's income fields and keeps the value truncated
      // beforehand, so a loss takes off exactly what the gain added. A technology worth 2.9 adds 2
      // and later removes 2.
      const auto apply = [&income, value](uint16_t, bool gained) {
        income = Wrap<int16_t>(income + (gained ? value : -value));
      };
      researched.SuscribeToTechnologyResearched(technology->Id, {this, apply}, false);
    }
  };
  follow(soTechnologyToGetPassiveFoodIncome, quantityFoodPassiveIncome);
  follow(soTechnologyToGetPassiveGoldIncome, quantityGoldPassiveIncome);
  follow(soTechnologyToGetPassiveWoodIncome, quantityWoodPassiveIncome);
  StartSequence(CouTechnologyToGetPassiveResourcesIncome());
}

Sequence PlayerResourcesPassiveIncome::CouTechnologyToGetPassiveResourcesIncome() {
  while (true) {
    // The wait comes first, so nothing is paid until one whole interval has passed.
    co_await Seconds(intervalTimeToAddResources);
    GetComponent<PlayerResources>()->AddResourcesQuantity(
        {quantityWoodPassiveIncome, quantityGoldPassiveIncome, quantityFoodPassiveIncome});
  }
}

}  // namespace varnokast
