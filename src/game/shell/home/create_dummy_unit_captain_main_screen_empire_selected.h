#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// Puts the player's captain into an empire's scenery, and gives the scenery his colour.
class CreateDummyUnitCaptainMainScreenEmpireSelected : public Component {
  void OnEnable() override { StartSequence(CouCreateFigure()); }
  Sequence CouCreateFigure();

  uint8_t empireIdSelected = 0;
  Ref<SceneObject> transfomContainerUnit;
  /// Objects whose own renderer takes the colour.
  std::vector<Ref<SceneObject>> arrayTransformArrayContainerRenderer;

  AUTHORED(CreateDummyUnitCaptainMainScreenEmpireSelected, Component,
           (empireIdSelected, transfomContainerUnit, arrayTransformArrayContainerRenderer))
};

}  // namespace varnokast
