#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class UiText;
class UiTextField;

class PanelPlayerNicknameChange : public PanelUI<PanelPlayerNicknameChange> {
 public:
  void ButtonRegisterNickName();

 private:
  Ref<UiTextField> refPlayerNickNameInputField;
  Ref<UiText> textErrorNickName;

  AUTHORED(PanelPlayerNicknameChange, PanelUI, (refPlayerNickNameInputField, textErrorNickName, ButtonRegisterNickName))
};

}  // namespace varnokast
