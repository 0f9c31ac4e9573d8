/*
 * Turns a health component's attack event into an alert on the minimap and, for the owner, a
 * damage animation on the screen.
 */
#include "game/units/view/health_alarm.h"

#include "game/battle_ui/hud/feed_back_recive_attack_from_enemy.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/entity/health_points_component.h"
#include "game/world/minimap/mini_map_alert.h"

namespace varnokast {

void HealthAlarm::OnClientStart() {
  GetComponent<HealthPointsComponent>()->onAttacked.Add({this, &HealthAlarm::Raise});
}

void HealthAlarm::Raise() const {
  // A spectator passes for units he does not own, but the ownership test below still spares him
  // the animation.
  if (!IsOwner() && !PlayerDataFromLobby::Instance->BattleModeSelectedIsSpectator()) return;
  if (MiniMapAlert::Instance) MiniMapAlert::Instance->AddAttackAlertFromWorldPosition(Position() + kUp);
  if (IsOwner() && FeedBackReciveAttackFromEnemy::Instance)
    FeedBackReciveAttackFromEnemy::Instance->ExecuteAnimationDamageLow();
}

}  // namespace varnokast
