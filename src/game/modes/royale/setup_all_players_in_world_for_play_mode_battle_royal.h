#pragma once

#include "game/core/scriptable_value.h"
#include "game/modes/set_ups/setup_all_players_in_world_for_play_mode.h"
#include "platform/net/remote_call.h"

namespace varnokast {

class CochambreView;
class SOUnitType;

/// The royale: equal armies round the map's centre, and a blight, the Cochambre, that closes in on a safe circle in
/// steps. Every peer runs the steps itself; the server picks where the circle goes, and deals the damage.
class SetupAllPlayersInWorldForPlayModeBattleRoyal : public SetupAllPlayersInWorldForPlayMode {
 public:
  static constexpr Vec2 kMapCenter{80, 80};

  float playerDistanceFromCenter = 65;  ///< metres
  uint8_t initUnitLevel = 0;
  /// Each player gets one unit for each entry.
  std::vector<Ref<SOUnitType>> arraySoUnitType;

  float intervalTimeToRemoveHealthInsideCochambre = 2;  ///< seconds
  // The share of its full health that each loses in that time.
  float damagePercentAppliedToUnitsInsideCochambre = 0.1f;
  float damagePercentAppliedToBuildingsInsideCochambre = 0.1f;

  float initialRadius = 220;  ///< metres
  float finalRadius = 20;
  float totalTimeBattle = 600;  ///< seconds of all waits and shrinks, without the pauses between them
  float timeForIterationAvance = 30;  ///< seconds of one shrink
  uint8_t totalQuantityIterations = 5;

  ObserversCall<> RpcStartCochambreMechanic{
      this, &SetupAllPlayersInWorldForPlayModeBattleRoyal::StartCochambre, {.runLocally = true}};
  ObserversCall<Vec2> RpcSetCouCochambreNextPositionAndRadiusFeedback{
      this, &SetupAllPlayersInWorldForPlayModeBattleRoyal::AnnounceNextCircle};
  ClientCall<Vec3> RpcSetupCameraPositionOverPlayerInWorld{this, &SetupAllPlayersInWorldForPlayModeBattleRoyal::LookAt};

  /// Of the safe circle, as world X and Z.
  Vec2 PositionCochambre() const { return positionCochambre; }
  float RadiusSafeZone() const { return radiusSafeZone; }

 private:
  void SetupPlayModeBattleInServerSide() override;
  void SetupPlayModeBattleInClientSide() override;
  void SpawnArmy(const PlayerObjects& player, Vec3 center) const;
  void LookAt(Vec3 position) { svActualCameraPositionTarget->SetValue(position); }

  void StartCochambre();
  void AnnounceNextCircle(Vec2 center);
  /// Once that many shrinks are done. It never goes below the final one.
  float RadiusAfter(int shrinks) const;
  Sequence CouCochambreMechanic();
  Sequence CouCountDown();
  Sequence CouShrink();
  Sequence CouRemoveHealthInsideCochambre();

  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  /// Only phones have it.
  Ref<CochambreView> view;

  Vec2 positionCochambre = kMapCenter;
  Vec2 nextPositionRandomCochambre = kMapCenter;
  float radiusSafeZone = 0;
  uint8_t actualQuantityIterations = 0;

  AUTHORED(SetupAllPlayersInWorldForPlayModeBattleRoyal, SetupAllPlayersInWorldForPlayMode,
           (playerDistanceFromCenter, initUnitLevel, arraySoUnitType, intervalTimeToRemoveHealthInsideCochambre,
            damagePercentAppliedToUnitsInsideCochambre, damagePercentAppliedToBuildingsInsideCochambre, initialRadius,
            finalRadius, totalTimeBattle, timeForIterationAvance, totalQuantityIterations, svActualCameraPositionTarget,
            view))
};

}  // namespace varnokast
