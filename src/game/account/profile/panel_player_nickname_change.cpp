/*
 * Checks a typed nickname and hands a valid one to PlayerCloudDataManager. While the panel is
 * enabled, each edit refreshes the error text; the button checks for spaces again and adds the
 * length check before sending.
 */
#include "game/account/profile/panel_player_nickname_change.h"

#include "game/account/cloud/player_cloud_data_manager.h"
#include "platform/ui/controls/ui_text_field.h"
#include "platform/ui/text/utf8.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelPlayerNicknameChange::ButtonRegisterNickName() {
  // Counted in decoded characters, not bytes: "ñoño" takes 6 bytes but has 4 characters, so it is
  // too short.
  constexpr size_t kShortest = 5;
  const std::string nickname = refPlayerNickNameInputField->Text();
  if (nickname.find(' ') != std::string::npos) {
    textErrorNickName->SetPlainText(localizedStringNicknameHasSpaces.Get());
  } else if (DecodeUtf8(nickname).size() < kShortest) {
    textErrorNickName->SetPlainText(localizedStringNicknameTooShort.Get());
  } else {
    textErrorNickName->SetPlainText("");
    PlayerCloudDataManager::Instance->ChangePlayerNickName(nickname);
  }
}

void PanelPlayerNicknameChange::OnEnable() {
  refPlayerNickNameInputField->onChanged.Add({this, [this](const std::string& nickname) {
                                                const bool spaced = nickname.find(' ') != std::string::npos;
                                                // An edit without spaces also clears a "too short"
                                                // message, as the length is judged only on the
                                                // button press.
                                                textErrorNickName->SetPlainText(
                                                    spaced ? localizedStringNicknameHasSpaces.Get() : "");
                                              }});
}

void PanelPlayerNicknameChange::OnDisable() {
  if (refPlayerNickNameInputField) refPlayerNickNameInputField->onChanged.RemoveAllOf(this);
}

}  // namespace varnokast
