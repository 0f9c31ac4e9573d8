/*
 * Turns a pointer's place along the fill into a value, and the value back into the fill's amount
 * and the knob's place, through one silent setter.
 */
#include "platform/ui/controls/ui_slider.h"

#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {

void UiSlider::SetValue(float next) {
  const float before = value;
  SetValueWithoutNotice(next);
  // Compared after rounding and clamping, so a drag within the same whole number raises nothing.
  if (value != before) onChanged.Raise(value);
}

void UiSlider::SetValueWithoutNotice(float next) {
  // Clamping comes last, so a fractional end wins over rounding: 2.7 with a max of 2.5 rounds to
  // 3, then becomes 2.5.
  value = std::max(std::min(wholeNumbers ? std::nearbyint(next) : next, max), min);
  fill->fillAmount = InverseLerp(min, max, value);
  if (knob) knob->spot = fill->fill == UiFill::Vertical ? Vec2(0.5f, fill->fillAmount) : Vec2(fill->fillAmount, 0.5f);
}

void UiSlider::OnPointerDown(const Pointer& pointer) {
  UiControl::OnPointerDown(pointer);
  OnPointerMove(pointer);
}

void UiSlider::OnPointerMove(const Pointer& pointer) {
  const UiRect& track = *fill->GetComponent<UiRect>();
  const std::optional<Vec2> point = track.Mapping().ToLocal(pointer.position);
  if (!point || !IsInteractable()) return;
  const int axis = fill->fill == UiFill::Vertical;
  const Rect rect = track.LocalRect();
  SetValue(Lerp(min, max, InverseLerp(rect.min[axis], rect.max[axis], (*point)[axis])));
}

}  // namespace varnokast
