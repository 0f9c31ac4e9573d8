/*
 * Shows the safe zone, its countdown and its next position to the player. The current zone goes to
 * the renderer's properties, while a sequence moves the ring of the next one and OnUpdate redraws
 * it. The timer text is shared by the countdown and the shrinking.
 */
#include "game/modes/royale/cochambre_view.h"

#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void CochambreView::ShowSafeZone(Vec2 center, float radius) {
  safeZone = {center, radius};
  refCochambreRenderer->properties["_SecureRadius"] = radius;
  refCochambreRenderer->properties["_positionCochambre"] = Vec4(center, 0, 0);
}

void CochambreView::ShowNextSafeZone(Vec2 center, float radius) {
  // An animation still running would write to the same ring, so it is stopped first.
  StopAllSequences();
  StartSequence(CouCochambreNextPositionAndRadiusFeedback({center, radius}));
}

void CochambreView::ShowCountDown(float secondsLeft) {
  if (closed) return;
  constexpr float kWarningSeconds = 10;
  constexpr float kFinalSeconds = 3;
  SetTimerValues(secondsLeft);
  if (secondsLeft > kWarningSeconds || secondsLeft <= 0) {
    audioSource->Stop();
    // Clearing this lets the next final countdown sound at once.
    timeToPlaySoundFinish = 0;
  } else if (secondsLeft > kFinalSeconds) {
    if (!audioSource->IsPlaying()) audioSource->Play();
  } else {
    // The sound plays about once a second: it sets 1, and each call takes off the frame's time.
    // This relies on one call per frame.
    if (timeToPlaySoundFinish <= 0) {
      audioSource->PlayOneShot(audioClipTimerFinish);
      timeToPlaySoundFinish = 1;
    }
    timeToPlaySoundFinish -= Time::Delta();
  }
}

void CochambreView::ShowShrink(float progress, float secondsLeft) {
  imageCochambreStatusBar->fillAmount = progress;
  SetTimerValues(secondsLeft);
}

void CochambreView::Close() {
  closed = true;
  clock->SetActive(false);
  audioSource->Stop();
}

void CochambreView::OnUpdate() {
  if (ring) refDiscNextSafeZone.Ring(ring->center, ring->radius);
}

Sequence CochambreView::CouCochambreNextPositionAndRadiusFeedback(Circle next) {
  constexpr float kSeconds = 2;
  // Starts at the current zone's centre but keeps the radius of the last ring, if there was one.
  const Circle from{safeZone.center, ring.value_or(safeZone).radius};
  for (float elapsed = 0; elapsed < kSeconds;) {
    elapsed += Time::Delta();
    ring =
        Circle{Lerp(from.center, next.center, elapsed / kSeconds), Lerp(from.radius, next.radius, elapsed / kSeconds)};
    co_await NextFrame();
  }
}

void CochambreView::SetTimerValues(float seconds) {
  // Rounded down, so 75.9 seconds shows as 01:15.
  const int whole = FloorToInt(seconds);
  textTimer->SetText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
}

}  // namespace varnokast
