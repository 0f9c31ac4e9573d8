#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/singleton.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

/// Fetches the player's name after the sign-in, and says on every visit to the home screen that it is there.
class PlayerNickNameHandler : public Singleton<PlayerNickNameHandler> {
 public:
  /// Renames through the cloud script, which changes neither the record nor the profile panels.
  void RegisterPlayerNickName(const std::string& nickname) { StartSequence(SetPlayerNickName(nickname)); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerLoginSuccess() { StartSequence(CouFetchName()); }
  void OnPlayerAlreadyLogin() { sePlayerNickNameLoaded->ExecuteEvent(); }
  Sequence CouFetchName();
  Sequence SetPlayerNickName(std::string nickname);

  Ref<ScriptableEventEmpty> sePlayerAlreadyLogin;
  Ref<ScriptableEventEmpty> sePlayerLoginSuccess;
  Ref<ScriptableEventEmpty> sePlayerNickNameLoaded;
  LocalizedText localizedStringNicknameNotChanged{"account.nickname_not_changed"};
  LocalizedText localizedStringCloudCodeException{"account.cloud_code_exception"};  ///< {0}: the services' reason

  AUTHORED(PlayerNickNameHandler, Singleton,
           (sePlayerAlreadyLogin, sePlayerLoginSuccess, sePlayerNickNameLoaded, localizedStringNicknameNotChanged,
            localizedStringCloudCodeException))
};

}  // namespace varnokast
