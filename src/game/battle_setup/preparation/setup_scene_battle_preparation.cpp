/*
 * Runs the waiting scenery on a phone: platforms rise for the expected number of players, and each
 * player who comes gets the next free stand. AddPlayer and RaisePlatforms are reached through the
 * remote calls in the header and do nothing unless IsShown. CouRemoveAtStart waits for the battle
 * to start and then takes the whole scenery away.
 */
#include "game/battle_setup/preparation/setup_scene_battle_preparation.h"

#include "game/battle_setup/preparation/player_container_battle_preparation.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "platform/render/scene_lighting.h"

namespace varnokast {

void SetupSceneBattlePreparation::DisableFog() {
  if (sceneLighting) sceneLighting->lighting.fogColor = kClear;
}

Sequence SetupSceneBattlePreparation::CouRemoveAtStart() {
  co_await Until(WaitingStartGame::BattleHasStarted);
  // A campaign stage and the map painter bring a map record of their own, which the registry does not number.
  if (const uint16_t map = WaitingStartGame::Instance->IdSoNatureMapSelected; map == kNoNatureMapId) {
    Log("The battle starts on a map of its own, which the registry does not number");
  } else {
    Log("The battle starts on map {}", map);
  }
  DestroyContainerSceneBattlePreparation();
}

void SetupSceneBattlePreparation::DestroyContainerSceneBattlePreparation() {
  // Ends the platform animations before the objects that they move are destroyed. CouRemoveAtStart
  // makes this call as its last step, so it has nothing left to do.
  StopAllSequences();
  DisableFog();
  // Gone before this frame is drawn, which already shows the battle's HUD.
  DestroyImmediate(goContainerSceneBattlePreparation);
}

bool SetupSceneBattlePreparation::IsShown() const {
  // The second test covers the time between the start of the battle and the removal of the
  // container by the waiting sequence.
  return goContainerSceneBattlePreparation && !WaitingStartGame::BattleHasStarted();
}

void SetupSceneBattlePreparation::AddPlayer(const std::string& playerName, const std::string& playerIdLogin) {
  // The number of players already added is the index of the next stand, so it must be read before
  // the insert. The first login gets stand 0 and the second stand 1; a login that comes again is
  // not inserted and takes no stand.
  const size_t stand = hashSetPlayerPreparationAlreadyAdded.size();
  if (!IsShown() || stand >= arrayPlayerContainerBattlePreparations.size()) return;
  if (hashSetPlayerPreparationAlreadyAdded.insert(playerIdLogin)) {
    arrayPlayerContainerBattlePreparations[stand]->SetupPlayer(playerName, playerIdLogin);
    Log("On a stand: {}", playerIdLogin);
  }
}

void SetupSceneBattlePreparation::RaisePlatforms(int32_t quantityPlayers) {
  constexpr float kSecondsApart = 0.25f;
  // The flag is exchanged only if the scenery is shown, so a call that comes while it is hidden
  // does not use up the one time that the platforms rise.
  if (!IsShown() || std::exchange(alreadySetupQuantityPlayers, true)) return;
  // Stops at the smaller of the two counts: 4 players with 2 platforms raise 2. They start 0,
  // 0.25, 0.5 seconds and so on after the call.
  for (int index = 0; index < quantityPlayers && index < std::ssize(arrayGoPlatformForPlayers); ++index) {
    StartSequence(CouAnimatePlatform(arrayGoPlatformForPlayers[index], static_cast<float>(index) * kSecondsApart));
  }
}

Sequence SetupSceneBattlePreparation::CouAnimatePlatform(Ref<SceneObject> platform, float delay) {
  constexpr float kDepth = 10;
  constexpr float kSeconds = 0.75f;
  co_await Seconds(delay);
  platform->SetActive(true);
  const Vec3 rest = platform->Position();
  for (float elapsed = 0; elapsed < kSeconds;) {
    elapsed += Time::Delta();
    const float progress = elapsed / kSeconds;
    // Halfway up the curve, at 0.5, the platform is 5 metres below its rest. A shake of 0.2 then
    // moves it 0.2 metres along both right and forward. Only the rise is clamped, not the shake.
    platform->SetPosition(Lerp(rest - kUp * kDepth, rest, Clamp01(acPlatformUp.Evaluate(progress))) +
                          (kRight + kForward) * acPlatformShake.Evaluate(progress));
    co_await NextFrame();
  }
}

}  // namespace varnokast
