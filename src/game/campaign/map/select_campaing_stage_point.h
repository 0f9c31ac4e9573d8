#pragma once

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace varnokast {

class StagePointScrollMap;
struct Finger;

/// Turns taps on the campaign map into the selected stage.
class SelectCampaingStagePoint : public Component {
 public:
  void OnSelectMissionPoint(const Finger& finger);
  void OnFingerOld(const Finger& finger);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFingerUpdate(const Finger& finger);
  void ForgetSelection();

  LayerMask layerMaskMissionPoint;
  Ref<StagePointScrollMap> refStagePointScrollMap;

  /// The fingers already taken as held.
  std::vector<int64_t> held;

  AUTHORED(SelectCampaingStagePoint, Component, (layerMaskMissionPoint))
};

}  // namespace varnokast
