#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// Builds both grids from the selected campaign stage's map, if it has one.
class SetupSONatureMapDataInCampaign : public Component {
 private:
  void OnStart() override;

  AUTHORED(SetupSONatureMapDataInCampaign, Component, ())
};

}  // namespace varnokast
