/*
 * Runs a capture contest on the server and shows its progress on clients. Each frame the server
 * looks for a single owner among the units inside; his claim grows or waits while all other claims
 * drain. Time grows only when every other claim is at zero, so at most one claim is above zero,
 * and the one synced time can stand for it. Changes to the synced time and colour redraw the arcs,
 * and effects on the same object hear of captures and losses.
 */
#include "game/modes/zones/capturable_zone.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/modes/zones/capturable_zone_requeriment.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/registry/units_utilities.h"
#include "game/world/fog_of_war/unit_clear_fog_war.h"
#include "game/world/minimap/mini_map_alert.h"
#include "game/world/team_color.h"
#include "platform/render/shapes/ring_renderer.h"

namespace varnokast {

void CapturableZone::OnClientStart() {
  // Handing the fields back to their own setters applies the authored values to the discs and the
  // fog.
  SetIsCapturable(isCapturable);
  SetEnableClearFog(enableClearFog);
  ShowProgress();
}

void CapturableZone::SetIsCapturable(bool value) {
  isCapturable = value;
  for (const Ref<RingRenderer>& disc :
       {refDiscDrawActualCaptureProgress, refDiscDrawPreviousCaptureProgress, refDiscDrawActualCaptureProgressMiniMap,
        refDiscDrawPreviousCaptureProgressMiniMap}) {
    disc->radius = captureRadius;
    disc->SetEnabled(isCapturable && IsClient());
  }
}

void CapturableZone::SetEnableClearFog(bool value) {
  enableClearFog = value;
  if (IsClient()) refUnitClearFogWar->SetEnabled(enableClearFog);
}

void CapturableZone::EnableCaptureZone() {
  GetObject().SetActive(true);
  Spawn();
}

Sequence CapturableZone::CouBehaviourCapturing() {
  co_await Until(WaitingStartGame::BattleHasStarted);
  for (const auto& [login, player] : DictionaryConnectionPlayers::Instance->DictionaryPlayerIdLoginPlayerObjects()) {
    claims[login] = {};
  }
  for (;; co_await NextFrame()) {
    // Each of these early exits freezes all claims as they are, so a held zone stays held while it
    // is closed, empty or contested.
    if (!isCapturable) continue;
    if (refCapturableZoneRequeriment && !refCapturableZoneRequeriment->RequerimentFulFilled) continue;
    const std::string capturer = SoleOccupant();
    if (capturer.empty()) continue;
    for (auto& [login, claim] : claims) {
      login == capturer ? Gain(login, claim) : Drain(login, claim);
      if (!IsServer()) co_return;  // an effect has despawned the zone
    }
  }
}

std::string CapturableZone::SoleOccupant() {
  hashSetUnitBattleIdInRange.clear();
  UnitsUtilities::GetListUnitBattleIdCollisionWithSphere(hashSetUnitBattleIdInRange, Position(), captureRadius,
                                                         layerMaskUnits);
  std::string occupant;
  for (const uint16_t id : hashSetUnitBattleIdInRange) {
    const std::string& owner = (*DictionaryUnitsNetworkSyncronized::Instance)[id]->PlayerIdLogin();
    // A second owner gives the same empty answer as no units at all.
    if (!occupant.empty() && owner != occupant) return "";
    occupant = owner;
  }
  return occupant;
}

void CapturableZone::Gain(const std::string& capturer, Claim& claim) {
  if (std::ranges::any_of(claims,
                          [&](const auto& other) { return other.first != capturer && other.second.time > 0; })) {
    // The shown time runs down here, once a frame, while Drain lowers the claims themselves.
    // Against a rival's full 30 seconds, a newcomer needs about 30 to clear them and 30 more to
    // capture.
    return AddCaptureTime(-Time::Delta());
  }
  // One alert goes out per round: the flag returns only when a holder loses the zone, not when an
  // unfinished claim drains away.
  if (std::exchange(canNotifyCaptureZoneAlert, false)) RpcNotifyCaptureZoneAlert(capturer);
  claim.time = std::min(claim.time + Time::Delta(), captureDuration);
  AddCaptureTime(Time::Delta());
  colorPlayerCapturer.Set(
      TeamColor::Instance->GetTeamColor((*DictionaryConnectionPlayers::Instance)[capturer]->PlayerIdCount));
  // The flag makes the effects fire once per capture, not on every frame that the holder stays at
  // full time.
  if (claim.holds || claim.time < captureDuration) return;

  claim.holds = true;
  for (const auto& effect : GetObject().GetComponents<ICaptureZoneNotifications>()) {
    if (effect) effect->OnZoneCaptured(capturer);
  }
}

void CapturableZone::Drain(const std::string& other, Claim& claim) {
  claim.time = std::max(claim.time - Time::Delta(), 0.0f);
  // A holder keeps the zone until his time is wholly gone, and a claim that never reached full
  // time ends without telling the effects.
  if (!claim.holds || claim.time > 0) return;

  claim.holds = false;
  canNotifyCaptureZoneAlert = true;
  for (const auto& effect : GetObject().GetComponents<ICaptureZoneNotifications>()) effect->OnZoneLose(other);
}

void CapturableZone::AddCaptureTime(float seconds) {
  actualCaptureTime.Set(std::clamp(ActualCaptureTime() + seconds, 0.0f, captureDuration));
}

void CapturableZone::ShowProgress() {
  for (const Ref<RingRenderer>& arc : {refDiscDrawActualCaptureProgress, refDiscDrawActualCaptureProgressMiniMap}) {
    // With 7.5 of 30 seconds the arc spans 90 degrees.
    arc->degrees = ActualCaptureTime() / captureDuration * 360;
    arc->pen.color = ColorPlayerCapturer();
  }
}

void CapturableZone::NotifyCaptureZoneAlert(const std::string& playerIdLoginCapture) {
  if (playerIdLoginCapture == DictionaryConnectionPlayers::LocalPlayerIdLogin()) return;
  MiniMapAlert::Instance->AddCaptureZoneAlertFromWorldPosition(Position());
}

}  // namespace varnokast
