/*
 * Puts the program's version, with V_ in front, into a text once, when its object is created.
 */
#pragma once

#include "platform/base/version.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

class GameVersionOnScreen : public Component {
  void OnCreate() override { textGameVersion->SetPlainText(fmt::format("V_{}", ProgramVersion())); }

  Ref<UiText> textGameVersion;

  AUTHORED(GameVersionOnScreen, Component, (textGameVersion))
};

}  // namespace varnokast
