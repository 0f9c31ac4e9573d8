#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class ScriptableEventEmpty;
class UiCanvas;
class UiGroup;

/// Switches the HUD, and parts of it, on and off through channels. The last raise holds: nothing is counted.
class EnableInteractionsInUIBattle : public Component {
 public:
  /// While it is off it takes no touches and has the look that content gives its group.
  struct Section {
    Ref<ScriptableEventEmpty> seEnable;
    Ref<ScriptableEventEmpty> seDisable;
    Ref<UiGroup> canvasGroup;
    RECORD(Section, (seEnable, seDisable, canvasGroup))
  };

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Listen(ScriptableEventEmpty& channel, std::function<void()> action);

  Ref<ScriptableEventEmpty> seEnableCanvas;
  Ref<ScriptableEventEmpty> seDisableCanvas;
  Ref<UiCanvas> refCanvas;
  std::vector<Section> sections;
  std::vector<std::pair<Ref<ScriptableEventEmpty>, Listener<>>> subscriptions;

  AUTHORED(EnableInteractionsInUIBattle, Component, (seEnableCanvas, seDisableCanvas, refCanvas, sections))
};

}  // namespace varnokast
