#pragma once

#include "platform/ui/controls/ui_control.h"

namespace varnokast {

class UiImage;
class UiRect;

/// A value between two ends. It runs the way in which its fill image grows.
class UiSlider : public UiControl {
 public:
  Event<float> onChanged;

  float Value() const { return value; }
  /// Clamped to its ends. A change raises `onChanged`.
  void SetValue(float next);
  void SetValueWithoutNotice(float next);
  float Min() const { return min; }
  float Max() const { return max; }
  /// Keeps the value within the new ends, without notice.
  void SetRange(float least, float most) {
    min = least;
    max = most;
    SetValueWithoutNotice(value);
  }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerMove(const Pointer& pointer) override;
  bool KeepsDrag() const override { return IsInteractable(); }

 private:
  void OnEnable() override { SetValueWithoutNotice(value); }

  float value = 0;
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  Ref<UiImage> fill;
  Ref<UiRect> knob;  ///< optional; its parent spans the same length as the fill

  AUTHORED(UiSlider, UiControl, (onChanged, value, min, max, wholeNumbers, fill, knob, SetValue))
};

}  // namespace varnokast
