/*
 * The server draws a first state, then two endless sequences change the synced cycle and rain. The
 * change handlers turn those values into light, particles and sound, and do nothing when called as
 * the server.
 */
#include "game/world/weather/nature_cycles.h"

#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/scene_lighting.h"

namespace varnokast {

void NatureCycles::SetWeather(CicleType cycle, bool rain) {
  actualCicleType.Set(cycle);
  rainStatus.Set(rain);
}

void NatureCycles::SetDayCycleChange(float night) {
  refVolume->lighting.colorFilter = Lerp(colorDay, colorNight, night);
  refVolume->lighting.exposure = Lerp(exposureDay, exposureNight, night);
}

void NatureCycles::OnServerStart() {
  // Set before the sequences start, because the first wait depends on the current cycle.
  const CicleType cycle = Rng().Value() < 0.5f ? CicleType::Day : CicleType::Night;
  SetWeather(cycle, Rng().Value() < 0.5f);
  StartSequence(CouDayAndNight());
  StartSequence(CouRain());
}

void NatureCycles::OnClientStart() {
  // Shows the state that already holds when a client starts; neither handler uses the previous
  // value.
  OnActualCicleTypeChange({}, ActualCicleType(), false);
  OnRainChange({}, RainStatus(), false);
}

Sequence NatureCycles::CouDayAndNight() {
  constexpr float kNightShare = 0.35f;
  while (true) {
    const bool day = ActualCicleType() == CicleType::Day;
    // With a length of 100, day lasts 100 seconds and night 35. The cycle read before the wait
    // also decides what follows it.
    co_await Seconds(lenghtTimeDayCycle * (day ? 1 : kNightShare));
    actualCicleType.Set(day ? CicleType::Night : CicleType::Day);
  }
}

Sequence NatureCycles::CouRain() {
  constexpr float kChanceOfChange = 0.35f;
  while (true) {
    co_await Seconds(Rng().Range(rainMinTimeInterval, rainMaxTimeInterval));
    if (Rng().Value() < kChanceOfChange) rainStatus.Set(!RainStatus());
  }
}

Sequence NatureCycles::CouBlendTo(CicleType cycle) {
  for (float elapsed = 0; elapsed < lenghtTimeCycleTransition; co_await NextFrame()) {
    elapsed += Time::Delta();
    // Clamped so that the last pass lands exactly on the target. A quarter of the way towards day,
    // the night share is 0.75.
    const float progress = Clamp01(elapsed / lenghtTimeCycleTransition);
    SetDayCycleChange(cycle == CicleType::Night ? progress : 1 - progress);
  }
}

void NatureCycles::OnActualCicleTypeChange(CicleType, CicleType next, bool asServer) {
  if (!asServer) StartSequence(CouBlendTo(next));
}

void NatureCycles::OnRainChange(bool, bool next, bool asServer) {
  if (asServer) return;
  for (const Ref<ParticleEmitter>& emitter : arrayParticleSystemRain) next ? emitter->Play() : emitter->Stop();
  next ? audioSourceRain->Play() : audioSourceRain->Stop();
}

}  // namespace varnokast
