/*
 * Carries out a bot's planned unit creation and research as the timeline advances. SetupWave ties
 * a wave to a bot and registers it with the timeline, which resets it and then passes the time to
 * UpdateTimeLine, where the entries that are due take effect. The units of one firing go into one
 * group, made through the bot's player record.
 */
#include "game/modes/bots/waves.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/core/extensions.h"
#include "game/modes/bots/bot_units_group_ia_creator.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"
#include "game/units/entity/unit.h"

namespace varnokast {
namespace {

DifficultTierConfiguration SelectedTier() {
  return PlayerDataFromLobby::Instance->GetDifficultTierConfigurationFromCampaingStageSelected();
}

}  // namespace

void SOWaveSetup::SetupWave(const std::string& bot, BotTimeLineExecute& timeline, SceneObject& owner) {
  playerIdBot = bot;
  objectOwnerWave = owner;
  // For a wave not yet registered, the timeline calls SetupWave back once; that second call finds
  // it registered and goes no further.
  timeline.AddWaveSetup(*this, bot, owner);
}

const PlayerObjects& SOWaveSetup::Bot() const {
  return *DictionaryConnectionPlayers::Instance->DictionaryPlayerIdLoginPlayerObjects().at(playerIdBot);
}

const SOUnitType& WrapperCreateUnit::GetRandomUnitType() const {
  return *ExtensionRamdom::ChooseRamdomFromArray(arraySoUnitType);
}

void SOWaveCreateUnits::Reset() {
  actualQuantityIterations = 0;
  for (WrapperCreateUnit& entry : arrayWrapperCreateUnit) {
    entry.executed = false;
    // Loop mode moves timeInternalToExecute forward, so a fresh start has to restore it from
    // timeToExecute.
    entry.timeInternalToExecute = entry.timeToExecute;
  }
}

void SOWaveCreateUnits::UpdateTimeLine(float time) {
  // The timeline may go on calling a wave whose owner is gone; this check keeps it from acting.
  if (!objectOwnerWave) return;
  const DifficultTierConfiguration tier = SelectedTier();
  for (WrapperCreateUnit& entry : arrayWrapperCreateUnit) {
    // In loop mode the count is shared by the entries: with a limit of 10, two entries fire 10
    // times between them, not 10 times each.
    if (loopMode ? actualQuantityIterations == quantityIterations : entry.executed) continue;
    if (entry.timeInternalToExecute * tier.timerCountDownMultiplier <= time) Fire(entry, time, tier);
  }
}

void SOWaveCreateUnits::Fire(WrapperCreateUnit& entry, float time, const DifficultTierConfiguration& tier) {
  entry.executed = true;
  for (const Ref<ScriptableEventEmpty>& channel : entry.arraySeUnitCreated) channel->ExecuteEvent();

  float quantity = tier.unitsCreationMultiplier * entry.quantityUnitsToCreate * entry.multiplierDifficult;
  if (loopMode) {
    ++actualQuantityIterations;
    const float progress = time / maxTimeLoopMode;
    // The division undoes the multiplier that UpdateTimeLine applies. With a multiplier of 1.5, a
    // time of 90, a timeToExecute of 60 and a curve value of 0.5, this gives 60 + 30 = 90, which
    // falls due at 135.
    entry.timeInternalToExecute =
        time / tier.timerCountDownMultiplier + entry.timeToExecute * acTimeMultiplierThroughTime.Evaluate(progress);
    quantity *= acQuantityUnitsMultplierThroughTime.Evaluate(progress);
  }

  OrderedSet<uint16_t> created;
  for (int left = RoundToInt(quantity); left > 0; --left) {
    // The type is drawn anew for each unit, so a batch can be mixed. A draw without a cost still
    // uses up its turn, so fewer units than planned may appear.
    if (const auto cost =
            DictionarySOUnitType::Instance->GetSOUnitCreateCost(Bot().PlayerIdCount, entry.GetRandomUnitType())) {
      created.insert(CreateUnit(*cost));
    }
  }
  Bot().RefBotUnitsGroupIaCreator->CreateGroupIA(entry.unitGroupBehaviour, created);
}

uint16_t SOWaveCreateUnits::CreateUnit(const SOUnitCreateCost& cost) const {
  constexpr float kSpawnRadius = 1.75f;
  Unit& unit = Unit::Create(
      cost, ExtensionRamdom::RandomPointXZInCircunferenceAroundPosition(positionToCreateUnits, kSpawnRadius), Bot());
  unit.Spawn(Bot().RefNetworkConnection);
  return unit.UnitBattleId();
}

void SOWaveResearchTechnology::Reset() {
  for (WrapperResearchTechnology& entry : arrayWrapperResearchTechnologies) entry.executed = false;
}

void SOWaveResearchTechnology::UpdateTimeLine(float time) {
  if (!objectOwnerWave) return;
  for (WrapperResearchTechnology& entry : arrayWrapperResearchTechnologies) {
    // The time is tested first, because the exchange marks the entry as executed; in the other
    // order, an early update would use it up.
    if (entry.timeToExecute > time || std::exchange(entry.executed, true)) continue;
    for (const Ref<ScriptableEventEmpty>& channel : entry.arraySeTechnologyResearched) channel->ExecuteEvent();
    ResearchTechnology(*entry.soTechnology);
  }
}

void SOWaveResearchTechnology::ResearchTechnology(const SOTechnology& technology) const {
  Bot().RefDictionaryTechnologiesPlayer->RpcSetTechnologyResearched(technology.Id);
}

}  // namespace varnokast
