/*
 * Keeps a list of timed alerts, drops those past their age and draws the rest on each update as
 * blinking, pulsing meshes. Attack alerts are merged with nearby ones and their sound is rationed,
 * while each capture zone alert is added and heard. Colour and size come from the clock, not from
 * an alert's age, so all alerts change in step.
 */
#include "game/world/minimap/mini_map_alert.h"

#include "game/battle_ui/sound/play_music_battle.h"
#include "platform/audio/audio_source.h"
#include "platform/model/model.h"
#include "platform/render/draw_queue.h"

namespace varnokast {

void MiniMapAlert::AddAttackAlertFromWorldPosition(Vec3 position) {
  const Bounds around{position, sizeBounds};
  // An alert of either kind inside the box suppresses the new one, without extending its own time.
  // The music's intensity is raised below in both cases.
  if (std::ranges::none_of(alerts, [&](const Alert& alert) { return around.Contains(alert.position); })) {
    alerts.push_back({position, Time::Now()});
    // OnUpdate counts this down, and it may fall below zero. An alert added before then is drawn
    // but silent.
    if (actualIntervalTimePlaySoundAttack <= 0) {
      audioSourceAttackAlert->Play();
      actualIntervalTimePlaySoundAttack = intervalTimeToPlaySoundAttack;
    }
  }
  if (PlayMusicBattle::Instance) PlayMusicBattle::Instance->AddBattleIntensityFight();
}

void MiniMapAlert::AddCaptureZoneAlertFromWorldPosition(Vec3 position) {
  alerts.push_back({position, Time::Now()});
  audioSourceCaptureZoneAlert->Play();
}

void MiniMapAlert::OnUpdate() {
  constexpr Color kYellow{1, 0.92156863f, 0.015686275f};
  actualIntervalTimePlaySoundAttack -= Time::Delta();
  std::erase_if(alerts, [&](const Alert& alert) { return Time::Now() - alert.created > timeToRemoveAttackAlert; });
  // With a timeToChangeColor of 0.5, alerts are white for the first half of each second and yellow
  // for the second half.
  const Color color = Repeat(Time::Now(), 2 * timeToChangeColor) < timeToChangeColor ? kWhite : kYellow;
  const Vec3 size = sizeBounds * acScaleAttackAlert.Evaluate(Repeat(Time::Now(), 1));
  for (const Alert& alert : alerts) {
    DrawQueue::Add(*meshToDrawAttackAlert, *materialAttackAlert, Compose(alert.position, {}, size),
                   GetObject().GetLayer(), color);
  }
}

}  // namespace varnokast
