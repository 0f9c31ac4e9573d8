#pragma once

#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The way out of a start that never ends: once confirmed, deletes every preference and starts the home scene again.
class ButtonRepairGame : public Component {
 public:
  void OnButtonPressed();

 private:
  static Task<> OnDeleteDataAndRestartGame();

  LocalizedText localizedStringDeleteDataAndRestart{"home.delete_data_and_restart"};
  LocalizedText localizedStringDelete{"home.delete"};
  LocalizedText localizedStringCancel{"home.cancel"};

  AUTHORED(ButtonRepairGame, Component,
           (localizedStringDeleteDataAndRestart, localizedStringDelete, localizedStringCancel, OnButtonPressed))
};

}  // namespace varnokast
