#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class UiText;
class UiTextField;

class PanelPlayerNicknameChange : public PanelUI<PanelPlayerNicknameChange> {
 public:
  void ButtonRegisterNickName();

 private:
  /// A refusal is about the name as it was sent: it goes once the player changes the name.
  void OnEnable() override;
  void OnDisable() override;

  Ref<UiTextField> refPlayerNickNameInputField;
  Ref<UiText> textErrorNickName;

  AUTHORED(PanelPlayerNicknameChange, PanelUI, (refPlayerNickNameInputField, textErrorNickName, ButtonRegisterNickName))
};

}  // namespace varnokast
