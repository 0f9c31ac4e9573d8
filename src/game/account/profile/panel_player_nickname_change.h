#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class UiText;
class UiTextField;

class PanelPlayerNicknameChange : public PanelUI<PanelPlayerNicknameChange> {
 public:
  void ButtonRegisterNickName();

 private:
  /// A refusal is about the name as it was sent: it goes once the player changes the name. A space is refused as it
  /// is typed.
  void OnEnable() override;
  void OnDisable() override;

  Ref<UiTextField> refPlayerNickNameInputField;
  Ref<UiText> textErrorNickName;
  LocalizedText localizedStringNicknameHasSpaces{"account.nickname_has_spaces"};
  LocalizedText localizedStringNicknameTooShort{"account.nickname_too_short"};

  AUTHORED(PanelPlayerNicknameChange, PanelUI,
           (refPlayerNickNameInputField, textErrorNickName, localizedStringNicknameHasSpaces,
            localizedStringNicknameTooShort, ButtonRegisterNickName))
};

}  // namespace varnokast
