#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class PanelPartyUserInfoSmall;

/// The party bar of the home screen: a panel for each mate, and the party's buttons while there is a party.
class ContainerPlayersParty : public Component {
 public:
  static inline Published<ContainerPlayersParty> Instance;

  std::vector<Ref<PanelPartyUserInfoSmall>> arrayPanelPartyUserInfoSmall;
  Ref<SceneObject> containerButtonsInteractParty;

  /// The first free slot, opened with that name; empty when every slot is taken.
  Ref<PanelPartyUserInfoSmall> GetPanelPartyUserInfoSmall(const std::string& playerName);
  void ButtonLeaveParty();

 private:
  void OnStart() override;
  void OnUpdate() override;

  AUTHORED(ContainerPlayersParty, Component,
           (arrayPanelPartyUserInfoSmall, containerButtonsInteractParty, ButtonLeaveParty))
};

}  // namespace varnokast
