#pragma once

#include "game/core/scriptable_value.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOCampaingStage;

/// The point of one stage on the campaign map, with a banner for each tier won.
class StagePointScrollMap : public Component {
 public:
  void SetupCampaingBotLevel(SOCampaingStage& stage);
  /// Only a stage that is open.
  void Select();
  void Deselect();

  const Ref<SOCampaingStage>& Stage() const { return soCampaingStage; }

 private:
  Sequence CouShowBanners();

  Ref<SOCampaingStage> soCampaingStage;
  std::vector<Ref<SceneObject>> arrayBannersTierDifficultDoneByPlayer;  ///< banner k for tier k
  Ref<ScriptableValueVector3> svActualCameraPositionTarget;

  AUTHORED(StagePointScrollMap, Component, (arrayBannersTierDifficultDoneByPlayer, svActualCameraPositionTarget))
};

}  // namespace varnokast
