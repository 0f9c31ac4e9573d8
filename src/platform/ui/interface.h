#pragma once

#include "platform/input/touches.h"
#include "platform/ui/layout/frame.h"
#include "platform/ui/pointer/press.h"

namespace varnokast {

class Atlas;
class Painter;
class AudioClip;
class AudioSource;
struct OverlayBatch;

/// Draws a runtime's canvases and hands fingers to their controls.
class Interface : public Object, public TouchSurface {
 public:
  OrderedSet<Ref<UiCanvas>> canvases;  ///< the enabled ones

  Interface();
  ~Interface() override;
  static Interface& Current() { return Runtime::Current().Get<Interface>(); }

  /// The frontmost element that takes a touch at that pixel.
  Ref<UiRect> ElementAt(Vec2 pixel) const;
  /// Visits every active element in the order of drawing.
  void Walk(const std::function<void(UiFrame&)>& visit) const;
  void PlaySound(AudioClip& clip);

  bool Covers(Vec2 pixel) override { return static_cast<bool>(ElementAt(pixel)); }
  void Follow(const Finger& finger) override;

 private:
  std::span<const OverlayBatch> Paint();
  std::span<const OverlayBatch> PaintOnce();

  std::unique_ptr<Atlas> atlas;
  /// Kept from frame to frame, with the room of its lists.
  std::unique_ptr<Painter> painter;
  std::unordered_map<int64_t, Press> presses;  ///< by finger
  Ref<AudioSource> speaker;
};

}  // namespace varnokast
