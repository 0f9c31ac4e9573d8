#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// The way out of a start that never ends: once confirmed, deletes every preference and starts the home scene again.
class ButtonRepairGame : public Component {
 public:
  void OnButtonPressed();

 private:
  static Task<> OnDeleteDataAndRestartGame();

  AUTHORED(ButtonRepairGame, Component, (OnButtonPressed))
};

}  // namespace varnokast
