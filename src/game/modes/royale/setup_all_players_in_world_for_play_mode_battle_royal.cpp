/*
 * Places the players evenly round a ring, gives each an army, then runs a safe circle that closes
 * in by steps while those outside it lose health. The server sets up the armies and then calls the
 * peers to start the same sequence, so radii and positions are worked out locally from the
 * authored numbers and each peer's own frame times. Of the steps, only the next centre is sent.
 * Damage is a separate server sequence that reads the circle wherever the current shrink has left
 * it.
 */
#include "game/modes/royale/setup_all_players_in_world_for_play_mode_battle_royal.h"

#include <numbers>

#include "game/buildings/economy/player_population.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/core/extensions.h"
#include "game/modes/royale/cochambre_view.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {
namespace {

using Royale = SetupAllPlayersInWorldForPlayModeBattleRoyal;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

Vec2 RoundMapCenter(float radians, float distance) {
  return Royale::kMapCenter + Vec2(std::cos(radians), std::sin(radians)) * distance;
}

/// Takes a copy of the registry, which the damage may change.
template <class T>
void DamageThoseOutside(OrderedMap<uint16_t, Ref<T>> all, Vec2 center, float radius, float share) {
  // Standing exactly on the edge counts as inside. A reference in the copy may be empty by its
  // turn, hence the null test. With a share of 0.1 and 250 full health, a target loses 25,
  // whatever health it has left.
  for (const auto& [id, target] : all) {
    if (!target || glm::distance(Vec2(target->Position().x, target->Position().z), center) <= radius) continue;
    target->RemoveHealthPoints(
        Saturate<int16_t>(RoundToInt(share * target->RefHealthPointsComponent().HealthPointsMax())));
  }
}

}  // namespace

void Royale::SetupPlayModeBattleInServerSide() {
  const std::vector<const PlayerObjects*> players = PlayersInBattle();
  // A random first angle turns the whole ring, while the spacing stays equal: four players stand a
  // quarter turn apart.
  const float firstAngle = Rng().Range(0.0f, kFullTurn);
  for (size_t index = 0; index < players.size(); ++index) {
    const float share = static_cast<float>(index) / static_cast<float>(players.size());
    const Vec2 place = RoundMapCenter(firstAngle + share * kFullTurn, playerDistanceFromCenter);
    SpawnArmy(*players[index], {place.x, 0, place.y});
  }
  RpcStartCochambreMechanic();
  StartSequence(CouRemoveHealthInsideCochambre());
}

void Royale::SetupPlayModeBattleInClientSide() { view->GetObject().SetActive(true); }

void Royale::SpawnArmy(const PlayerObjects& player, Vec3 center) const {
  constexpr float kSpread = 5;
  player.RefPlayerPopulation->SetMaxPopulationQuantity(PlayerPopulation::PopulationQuantityGlobalLimit);
  for (const Ref<SOUnitType>& type : arraySoUnitType) {
    const SOUnitCreateCost& cost = *DictionarySOUnitType::Instance->GetSOUnitCreateCost(player.PlayerIdCount, *type);
    Unit& unit = Unit::Create(cost, ExtensionRamdom::RandomPointXZInSphereAroundPosition(center, kSpread), player);
    unit.GetObject().SetRotation(AngleAxis(static_cast<float>(Rng().Range(0, 360)), kUp));
    // The level is held to the last generation the unit has: level 5 with three generations gives
    // index 2.
    unit.SetLevelUnit(std::min<size_t>(initUnitLevel, unit.arraySoUnitBattlePerGeneration.size() - 1));
    unit.Spawn(player.RefNetworkConnection);
  }
  RpcSetupCameraPositionOverPlayerInWorld(player.RefNetworkConnection, center);
}

void Royale::StartCochambre() {
  radiusSafeZone = initialRadius;
  // The safe circle has to be shown before the next one is announced, because the view's ring
  // glides out from the safe circle's centre.
  if (view) view->ShowSafeZone(positionCochambre, radiusSafeZone);
  AnnounceNextCircle(nextPositionRandomCochambre);
  StartSequence(CouCochambreMechanic());
}

void Royale::AnnounceNextCircle(Vec2 center) {
  nextPositionRandomCochambre = center;
  // The count must already include the last finished shrink, so that one more gives the radius of
  // the coming one.
  if (view) view->ShowNextSafeZone(center, RadiusAfter(actualQuantityIterations + 1));
}

// With the default values the radii run 220, 180, 140, 100, 60, 20. The cast keeps the division
// from being done in integers, which would give 0 until the last step.
float Royale::RadiusAfter(int shrinks) const {
  return Lerp(initialRadius, finalRadius, static_cast<float>(shrinks) / totalQuantityIterations);
}

Sequence Royale::CouCochambreMechanic() {
  constexpr float kPause = 2;
  constexpr int kWanderingSteps = 3;
  while (actualQuantityIterations < totalQuantityIterations) {
    co_await CouCountDown();
    co_await Seconds(kPause);
    co_await CouShrink();
    co_await Seconds(kPause);
    if (IsServer()) {
      // With five steps this holds once two shrinks are done, so the first two close on the map's
      // centre and the later ones on random points about 21.7 metres from it.
      if (actualQuantityIterations >= totalQuantityIterations - kWanderingSteps) {
        // The server stores the centre itself, as the call below, unlike the one that starts the
        // mechanic, does not ask to run locally.
        nextPositionRandomCochambre = RoundMapCenter(Rng().Range(0.0f, kFullTurn), playerDistanceFromCenter / 3);
      }
      RpcSetCouCochambreNextPositionAndRadiusFeedback(nextPositionRandomCochambre);
    }
    co_await Seconds(kPause);
  }
}

Sequence Royale::CouCountDown() {
  // By default the wait is 600 / 5 - 30 = 90 seconds. The clamp makes the last value shown exactly
  // 0, and a wait that is not positive skips the loop.
  for (float left = totalTimeBattle / totalQuantityIterations - timeForIterationAvance; left > 0;) {
    left = std::max(left - Time::Delta(), 0.0f);
    if (view) view->ShowCountDown(left);
    co_await NextFrame();
  }
}

Sequence Royale::CouShrink() {
  // The start is kept because the loop overwrites the position every frame; blending from the
  // moving value would bend the steady glide.
  const Vec2 from = positionCochambre;
  for (float elapsed = 0; elapsed < timeForIterationAvance;) {
    elapsed += Time::Delta();
    const float progress = Clamp01(elapsed / timeForIterationAvance);
    radiusSafeZone = Lerp(RadiusAfter(actualQuantityIterations), RadiusAfter(actualQuantityIterations + 1), progress);
    positionCochambre = Lerp(from, nextPositionRandomCochambre, progress);
    if (view) {
      view->ShowSafeZone(positionCochambre, radiusSafeZone);
      view->ShowShrink(progress, (1 - progress) * timeForIterationAvance);
    }
    co_await NextFrame();
  }
  if (view) view->ShowShrink(0, 0);
  // Counted only after the loop, which reads the count each frame for both ends of the blend.
  ++actualQuantityIterations;
}

Sequence Royale::CouRemoveHealthInsideCochambre() {
  while (true) {
    // Waiting first puts the first loss one interval after the start.
    co_await Seconds(intervalTimeToRemoveHealthInsideCochambre);
    DamageThoseOutside(DictionaryUnitsNetworkSyncronized::Instance->AllUnits(), positionCochambre, radiusSafeZone,
                       damagePercentAppliedToUnitsInsideCochambre);
    DamageThoseOutside(DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings(), positionCochambre,
                       radiusSafeZone, damagePercentAppliedToBuildingsInsideCochambre);
  }
}

}  // namespace varnokast
