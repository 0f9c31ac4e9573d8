/*
 * Turns a stage's markers into units and buildings, either in timed waves or as a whole set on an
 * event. Both ways wait a frame, go on only where the server runs, and leave the making itself to
 * ScriptedCreation. For the waves, a start event sets a flag, the waiting sequence then joins the
 * computer players' timeline, and each time update creates whatever has come due. Units are
 * gathered by seat first and grouped afterwards.
 */
#include "game/campaign/creators/create_units_buildings_for_player.h"

#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/entity/building.h"
#include "game/campaign/actors/building_give_control.h"
#include "game/campaign/actors/unit_give_control.h"
#include "game/campaign/creators/scripted_creation.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/entity/unit.h"
#include "platform/net/network_server.h"

namespace varnokast {
namespace {

// Needs the lobby data to exist already, as it is read without a check.
const DifficultTierConfiguration& Tier() {
  return PlayerDataFromLobby::Instance->GetDifficultTierConfigurationFromCampaingStageSelected();
}

}  // namespace

void CreateUnitsBuildingsForPlayerFromBotTimeLine::OnEnable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySeThatStartTimeLine)
    channel->Subscribe({this, &CreateUnitsBuildingsForPlayerFromBotTimeLine::StartTimeLine});
}

void CreateUnitsBuildingsForPlayerFromBotTimeLine::OnDisable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySeThatStartTimeLine) channel->UnsubscribeAllOf(this);
}

void CreateUnitsBuildingsForPlayerFromBotTimeLine::OnStart() { StartSequence(CouWaitForStart()); }

Sequence CreateUnitsBuildingsForPlayerFromBotTimeLine::CouWaitForStart() {
  // A start event raised before the timeline exists is not lost, because the flag stays set until
  // the second wait reads it.
  co_await Until([] { return static_cast<bool>(BotTimeLineExecute::Instance); });
  co_await Until([this] { return startTimeLine; });
  BotTimeLineExecute& timeline = *BotTimeLineExecute::Instance;
  // Must be stored before joining the timeline, as every update subtracts it. If the clock reads
  // 40 at the start, a wave set to 30 with a countdown multiplier of 1.5 is due 45 seconds later,
  // at 85.
  timeWaveCompensationWhileWaitingForStart = timeline.ActualTime();
  timeline.AddWaveSetup(*this, "EmptyPlayerIdLogin", GetObject());
}

// Lets every wave run again. The start flag and the stored clock reading stay as they are, so
// times still count from the same start.
void CreateUnitsBuildingsForPlayerFromBotTimeLine::Reset() {
  for (WrapperGiveControlUnit& wave : arrayWrapperGiveControlUnits) wave.executed = false;
  for (WrapperGiveControlBuilding& wave : arrayWrapperGiveControlBuildings) wave.executed = false;
}

void CreateUnitsBuildingsForPlayerFromBotTimeLine::SetupWave(const std::string&, BotTimeLineExecute&,
                                                             SceneObject& owner) {
  gameObjectOwnerWave = owner;
}

// Each call starts a sequence of its own, which acts a frame later with the time it was given; the
// executed flags keep overlapping ones from creating a wave twice.
void CreateUnitsBuildingsForPlayerFromBotTimeLine::UpdateTimeLine(float time) {
  StartSequence(CouUpdateTimeLine(time));
}

Sequence CreateUnitsBuildingsForPlayerFromBotTimeLine::CouUpdateTimeLine(float time) {
  co_await NextFrame();
  // Leaving here marks nothing as executed, so a wave that is due stays due for a later update.
  if (!gameObjectOwnerWave || !NetworkServer::Current().IsStarted()) co_return;
  const float sinceStart = time - timeWaveCompensationWhileWaitingForStart;
  const DifficultTierConfiguration& tier = Tier();
  for (WrapperGiveControlUnit& wave : arrayWrapperGiveControlUnits) {
    // Compares with "at least" rather than an exact moment, so a wave whose time fell between two
    // updates is caught by the next one, and several may run in the same pass.
    if (wave.executed || sinceStart < wave.timeToExecute * tier.timerCountDownMultiplier) continue;
    // Set before anything is made, so a wave stays spent even if CreateUnit throws halfway.
    wave.executed = true;
    // The three multipliers combine: 1 × 1.5 × 2 gives 3, so four markers make twelve units. With
    // scaling off the factor is 1 and the wave's own multiplier has no say either.
    const float factor = affectedByMultiplierDifficult
                             ? multiplierDifficult * tier.unitsCreationMultiplier * wave.multiplierDifficult
                             : 1.0f;
    // Fresh for each wave, so units of different waves are not put into one group together.
    ScriptedCreation::UnitsBySeat computerUnits;
    for (const Ref<UnitGiveControl>& marker : ScriptedCreation::ChooseMarkers(wave.arrayUnitGiveControls, factor)) {
      OnUnitBattleIdCreated.Raise(ScriptedCreation::CreateUnit(*marker, computerUnits).UnitBattleId());
    }
    ScriptedCreation::CreateGroups(computerUnits, wave.unitGroupBehaviour);
  }
  for (WrapperGiveControlBuilding& wave : arrayWrapperGiveControlBuildings) {
    if (wave.executed || sinceStart < wave.timeToExecute * tier.timerCountDownMultiplier) continue;
    wave.executed = true;
    // Difficulty moves the time of a building wave but not its size: each marker makes one
    // building.
    for (const Ref<BuildingGiveControl>& marker : wave.arrayBuildingGiveControls) {
      OnBuildingBattleIdCreated.Raise(ScriptedCreation::CreateBuilding(*marker).BuildingBattleId());
    }
  }
}

void CreateUnitsBuildingsForPlayerFromScriptableEvent::OnEnable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySeThatCreateActors)
    channel->Subscribe({this, &CreateUnitsBuildingsForPlayerFromScriptableEvent::OnCreateActors});
}

void CreateUnitsBuildingsForPlayerFromScriptableEvent::OnDisable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySeThatCreateActors) channel->UnsubscribeAllOf(this);
}

// Nothing remembers an earlier run, so every raise makes the full set again. Units come first,
// then their groups, then the buildings, and the closing event comes last.
Sequence CreateUnitsBuildingsForPlayerFromScriptableEvent::CouCreateActors() {
  co_await NextFrame();
  if (!NetworkServer::Current().IsStarted()) co_return;
  const float factor = affectedByMultiplierDifficult ? multiplierDifficult * Tier().unitsCreationMultiplier : 1.0f;
  ScriptedCreation::UnitsBySeat computerUnits;
  for (const Ref<UnitGiveControl>& marker : ScriptedCreation::ChooseMarkers(arrayGiveControlUnits, factor)) {
    const uint16_t id = ScriptedCreation::CreateUnit(*marker, computerUnits).UnitBattleId();
    // A marker drawn more than once raises its event once for each of its units, each time with a
    // different unit's id.
    marker->OnUnitBattleIdCreated.Raise(id);
  }
  ScriptedCreation::CreateGroups(computerUnits, unitGroupBehaviour);
  for (const Ref<BuildingGiveControl>& marker : arrayGiveControlBuildings) {
    Building& building = ScriptedCreation::CreateBuilding(*marker);
    OnBuildingBattleIdCreated.Raise(building.BuildingBattleId());
    if (marker->reduceHealthToPercent > 0) StartSequence(CouReduceHealth(building, marker->reduceHealthToPercent));
  }
  // Tells that everything has been made, though health reductions may still be waiting for their
  // buildings to spawn.
  OnUnitsBuildingCreated.Raise();
}

Sequence CreateUnitsBuildingsForPlayerFromScriptableEvent::CouReduceHealth(Ref<Building> building, float share) {
  // The wait also ends when the building is gone, hence the second check below. Capturing by
  // reference holds across frames because the parameter lives in the coroutine's own frame.
  co_await Until([&] { return !building || building->IsSpawned(); });
  if (!building) co_return;
  // Rounds up to whole points: a share of 0.25 of 50 points is 12.5, so 13 are removed.
  building->RemoveHealthPoints(
      Wrap<int16_t>(static_cast<int>(std::ceil(share * static_cast<float>(building->soBuilding->healthPoints)))));
}

}  // namespace varnokast
