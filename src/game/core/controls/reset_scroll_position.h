#pragma once

#include "platform/ui/controls/ui_scroll.h"

namespace varnokast {

/// Puts a list back to a position whenever it is shown, once whoever fills it has had time to.
class ResetScrollPosition : public Component {
 public:
  Ref<UiScroll> refScrollRect;
  bool resetInOnEnable = false;
  Vec2 positionScrollRect;

 private:
  void OnEnable() override {
    if (resetInOnEnable) StartSequence(CouReset());
  }

  Sequence CouReset() {
    co_await NextFrame();
    co_await NextFrame();
    refScrollRect->SetFraction(positionScrollRect);
  }

  AUTHORED(ResetScrollPosition, Component, (refScrollRect, resetInOnEnable, positionScrollRect))
};

}  // namespace varnokast
