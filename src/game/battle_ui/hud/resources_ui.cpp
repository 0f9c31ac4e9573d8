/*
 * Writes pushed values into the counters and keeps the two population figures. Two endless
 * sequences poll those figures: one blinks the counter while the population is at its limit, the
 * other sends the player a message.
 */
#include "game/battle_ui/hud/resources_ui.h"

#include "game/battle_ui/hud/alarm.h"
#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ResourcesUI::UpdateWoodQuanityOnUI(int16_t quantity) { textWoodQuantity->SetNumber(quantity); }

void ResourcesUI::UpdateGoldQuantityOnUI(int16_t quantity) { textGoldQuantity->SetNumber(quantity); }

void ResourcesUI::UpdateFoodQuantityOnUI(int16_t quantity) { textFoodQuantity->SetNumber(quantity); }

void ResourcesUI::UpdateCurrentPopulationOnUI(int16_t value) {
  population = value;
  ShowPopulation();
}

void ResourcesUI::UpdateMaxPopulationOnUI(int16_t value) {
  maxPopulation = value;
  ShowPopulation();
}

void ResourcesUI::ShowPopulation() { textPopulation->SetText(fmt::format("{}/{}", population, maxPopulation)); }

void ResourcesUI::OnStart() {
  StartSequence(CouFlashFullPopulation());
  StartSequence(CouRemindToBuildHouses());
}

Sequence ResourcesUI::CouShake(Ref<UiText> counter, bool* playing) {
  // The exchange sets the flag and reads its old value. A call that finds it set leaves without
  // clearing it, since the shake still running will do that.
  if (std::exchange(*playing, true)) co_return;
  co_await ShakeAndBlink(counter);
  *playing = false;
}

Sequence ResourcesUI::CouFlashFullPopulation() {
  while (true) {
    if (population >= maxPopulation) co_await ShakeAndBlink(textPopulation);
    co_await Seconds(1.25f);
    co_await NextFrame();
  }
}

Sequence ResourcesUI::CouRemindToBuildHouses() {
  constexpr int kPopulationThatHousesCannotRaise = 100;
  while (true) {
    // The limit is 0 until one is pushed in, which must not count as full. At 40 of 40 the
    // reminder goes out; at 100 of 100 it does not.
    if (!playerBattleIsOver && maxPopulation > 0 && population >= maxPopulation &&
        population < kPopulationThatHousesCannotRaise) {
      PanelTextMessageToPlayer::Instance->SetMessageToPlayer(localizedStringNeedBuildMoreHouses.Get());
    }
    co_await Seconds(10);
  }
}

}  // namespace varnokast
