#include "platform/ui/interface.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls/ui_control.h"
#include "platform/ui/controls/ui_scroll.h"
#include "platform/ui/draw/painter.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_graphic.h"

namespace varnokast {

Interface::Interface() {
  Touches::Current().SetSurface(this);
  Screen::Current().overlay = [self = Ref(this)] { return self ? self->Paint() : std::span<const OverlayBatch>(); };
}

Interface::~Interface() = default;

void Interface::Walk(const std::function<void(UiFrame&)>& visit) const {
  std::vector<Ref<UiCanvas>> ordered = canvases.Values();
  std::ranges::stable_sort(ordered, {}, [](const Ref<UiCanvas>& canvas) {
    return std::pair(!canvas->inWorld || canvas->heldBeforeCamera, canvas->order);
  });
  // Each element is measured once in a walk, however many above it ask for its size.
  const LayoutMemo kept;
  for (const Ref<UiCanvas>& canvas : ordered) UiFrame::OfCanvas(*canvas).Walk(visit);
}

Ref<UiRect> Interface::ElementAt(Vec2 pixel) const {
  Ref<UiRect> front;
  Walk([&](const UiFrame& frame) {
    const UiRect& element = *frame.element;
    if (!frame.takesTouches || !frame.Contains(pixel)) return;
    if (element.blocksTouch || Press::IsHandler(element) || element.GetComponent<UiScroll>())
      front = element.GetComponent<UiRect>();
  });
  return front;
}

void Interface::Follow(const Finger& finger) {
  if (finger.wentDown && finger.startedOverInterface) {
    if (const Ref<UiRect> element = ElementAt(finger.position)) presses.insert_or_assign(finger.id, Press(*element));
  }
  const auto press = presses.find(finger.id);
  if (press == presses.end()) return;
  press->second.Follow(finger);
  if (finger.wentUp) presses.erase(press);
}

void Interface::PlaySound(AudioClip& clip) {
  if (!speaker) {
    speaker = SceneObject::Create("InterfaceSounds").AddComponent<AudioSource>();
    Scenes().KeepAcrossScenes(speaker->GetObject());
  }
  speaker->PlayOneShot(clip);
}

std::span<const OverlayBatch> Interface::Paint() {
  if (!atlas) {
    atlas = std::make_unique<Atlas>(Runtime::Current().Get<FontLibrary>());
    painter = std::make_unique<Painter>(*atlas);
  }
  // A frame that finds the atlas full of earlier frames' sizes is painted again into an empty one, or what found no
  // room would be missing from it. What one frame shows fits in the atlas alone.
  for (bool again = false;; again = true) {
    atlas->BeginFrame();
    const std::span<const OverlayBatch> batches = PaintOnce();
    if (again || !atlas->Full()) return batches;
  }
}

std::span<const OverlayBatch> Interface::PaintOnce() {
  painter->Restart();
  Walk([&](UiFrame& frame) {
    // A control only looks pressed: where it is touched stays the same.
    const UiParts& parts = frame.element->Parts();
    if (const UiControl* control = parts.control) {
      frame.tint = frame.tint * control->LookTint(frame.interactable);
      frame.mapping =
          frame.mapping.Nested(frame.rect.Center() * (1 - control->LookScale()), 0, Vec2(control->LookScale()));
    }
    for (const UiGraphic* graphic : parts.graphics) {
      const Color tint = frame.tint * graphic->color;
      if (!graphic->IsEnabled() || tint.a <= 0) continue;
      painter->Begin({frame.mapping, frame.pixelsPerPoint, frame.clip, tint});
      graphic->Paint(*painter, frame.rect);
    }
  });
  return painter->Finish();
}

}  // namespace varnokast
