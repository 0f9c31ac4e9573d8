/*
 * Scrolls by moving the content itself. Drags pile up until the late update adds them to the
 * offset, which it holds between zero and the reach. While grabbed, they also feed a smoothed
 * velocity that carries the content on after release.
 */
#include "platform/ui/controls/ui_scroll.h"

#include "platform/ui/ui_rect.h"

namespace varnokast {

Vec2 UiScroll::Fraction() const {
  const Vec2 reach = Reach();
  return {InverseLerp(0, reach.x, Offset().x), 1 - InverseLerp(0, reach.y, Offset().y)};
}

void UiScroll::SetFraction(Vec2 fraction) {
  velocity = {};
  SetOffset(Reach() * Vec2(Clamp01(fraction.x), 1 - Clamp01(fraction.y)));
}

bool UiScroll::Wants(Vec2 travel) const { return std::abs(travel.x) > std::abs(travel.y) ? horizontal : vertical; }

void UiScroll::Grab() {
  grabbed = true;
  velocity = {};
}

void UiScroll::Drag(Vec2 pixels) {
  const float scale = GetComponent<UiRect>()->Mapping().PixelsPerPoint();
  // Content pulled left or up increases the offset, hence the opposite signs.
  if (scale > 0) dragged += Vec2(-pixels.x, pixels.y) / scale;
}

void UiScroll::OnDisable() {
  grabbed = false;
  velocity = dragged = {};
}

void UiScroll::OnLateUpdate() {
  constexpr float kKeptAfterASecond = 0.05f;
  constexpr float kRestingSpeed = 4;  ///< points a second
  const float delta = Time::Delta();
  Vec2 step = std::exchange(dragged, {});
  if (grabbed) {
    if (delta > 0) velocity = Lerp(velocity, step / delta, 0.6f);
  } else {
    // Raising to the frame time makes the slowing independent of the frame rate: 1000 points a
    // second falls to 50 after one second.
    velocity = Length(velocity) < kRestingSpeed ? Vec2() : velocity * std::pow(kKeptAfterASecond, delta);
    step += velocity * delta;
  }
  SetOffset(glm::clamp(Offset() + step, Vec2(), Reach()));
  if (thumb) ShowThumb();
}

Vec2 UiScroll::Reach() const {
  return glm::max(content->Size() + content->margin.Sum() - GetComponent<UiRect>()->Size(), 0.0f) *
         Vec2(horizontal, vertical);
}

Vec2 UiScroll::Offset() const { return {-content->at.x, content->at.y}; }

void UiScroll::SetOffset(Vec2 offset) { content->at = {-offset.x, offset.y}; }

void UiScroll::ShowThumb() {
  const float seen = GetComponent<UiRect>()->Size().y;
  const float reach = Reach().y;
  thumb->GetObject().SetActive(reach > 0);
  if (reach <= 0) return;
  // A view of 400 points with 400 more to scroll gets a thumb of 400 * 400 / 800 = 200.
  thumb->height = seen * seen / (seen + reach);
  // The pivot moves along with the spot, which keeps the thumb inside the track at both ends.
  thumb->spot = thumb->pivot = Vec2(1, Fraction().y);
}

}  // namespace varnokast
