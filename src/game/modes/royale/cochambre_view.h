#pragma once

#include "platform/render/shapes/shapes.h"
#include "platform/scene/component.h"

namespace varnokast {

class AudioClip;
class AudioSource;
class MeshRenderer;
class UiImage;
class UiText;

/// What a phone shows and sounds of the royale's blight.
class CochambreView : public Component {
 public:
  void ShowSafeZone(Vec2 center, float radius);
  /// Glides a ring from the safe circle's centre to where that will be next.
  void ShowNextSafeZone(Vec2 center, float radius);
  /// The wait for the next shrink, with its warning sounds.
  void ShowCountDown(float secondsLeft);
  void ShowShrink(float progress, float secondsLeft);
  /// For a player whose battle is over, won or lost: the count-down goes, and its warnings with it.
  void Close();
  /// Of the ring that marks the next safe circle, once it has been shown.
  std::optional<float> NextSafeZoneRadius() const { return ring ? std::optional(ring->radius) : std::nullopt; }

 private:
  struct Circle {
    Vec2 center;
    float radius = 0;
  };

  void OnUpdate() override;
  Sequence CouCochambreNextPositionAndRadiusFeedback(Circle next);
  void SetTimerValues(float seconds);

  Ref<MeshRenderer> refCochambreRenderer;
  Pen refDiscNextSafeZone;
  Ref<UiText> textTimer;
  Ref<UiImage> imageCochambreStatusBar;
  Ref<AudioSource> audioSource;
  Ref<AudioClip> audioClipTimerFinish;
  Ref<SceneObject> clock;

  Circle safeZone;
  std::optional<Circle> ring;
  float timeToPlaySoundFinish = 0;
  bool closed = false;

  AUTHORED(CochambreView, Component,
           (refCochambreRenderer, refDiscNextSafeZone, textTimer, imageCochambreStatusBar, audioSource,
            audioClipTimerFinish, clock, Close))
};

}  // namespace varnokast
