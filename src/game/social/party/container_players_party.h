#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class PanelPartyUserInfoSmall;
class UiToggle;

/// The party bar of the home screen: a panel for each mate, and the party's buttons while there is a party: leaving,
/// and the microphone's switch. The game has no voice between party mates, so the switch only shows whether the
/// player has muted himself.
class ContainerPlayersParty : public Component {
 public:
  static inline Published<ContainerPlayersParty> Instance;

  std::vector<Ref<PanelPartyUserInfoSmall>> arrayPanelPartyUserInfoSmall;
  Ref<SceneObject> containerButtonsInteractParty;
  Ref<UiToggle> toggleMicrophoneMute;
  /// Shown while muted, and while not.
  Ref<SceneObject> microphoneMute;
  Ref<SceneObject> microphoneUnmute;

  /// The first free slot, opened with that name; empty when every slot is taken.
  Ref<PanelPartyUserInfoSmall> GetPanelPartyUserInfoSmall(const std::string& playerName);
  void ButtonLeaveParty();
  void ToggleMuteParty(bool mute);
  bool IsMuted() const { return muted; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool muted = false;

  AUTHORED(ContainerPlayersParty, Component,
           (arrayPanelPartyUserInfoSmall, containerButtonsInteractParty, toggleMicrophoneMute, microphoneMute,
            microphoneUnmute, ButtonLeaveParty, ToggleMuteParty))
};

}  // namespace varnokast
