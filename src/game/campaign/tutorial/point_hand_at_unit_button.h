#pragma once

#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOBuildingType;

/// While enabled, the hint hand presses the first unit button of the selected building's panel when that building is
/// of one type, and otherwise taps its spot in the world, where the scene has put that building.
class PointHandAtUnitButton : public Component {
 private:
  void OnUpdate() override;
  void OnDisable() override;
  bool ButtonShown() const;

  Ref<SOBuildingType> soBuildingType;
  int spot = 0;  ///< of the hand, in the world
  int spotInInterface = 9;  ///< the hand's spot under its own camera, whose picture the interface shows
  float rotationOverButton = 135;  ///< degrees
  Ref<ScriptableEventInt> seHandIndicationPlayIndicationClickSimple;
  bool handInInterface = false;

  AUTHORED(PointHandAtUnitButton, Component,
           (soBuildingType, spot, spotInInterface, rotationOverButton, seHandIndicationPlayIndicationClickSimple))
};

}  // namespace varnokast
