#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// The rings to draw in this frame. Selected units fill it, and DrawAllUnitSelectedStatus empties it.
struct SelectionRings {
  struct Ring {
    Vec2 position;
    float radius = 0;
  };

  std::vector<Ring> selected;  ///< without those that act
  std::vector<Ring> toAction;
  std::vector<Ring> attackStance;

  static SelectionRings& Current() { return Runtime::Current().Get<SelectionRings>(); }
};

/// The selection state of one of the local player's units.
class UnitSelectedVisual : public Component {
 public:
  void SetUnitSelectedStatus(bool on) { unitSelectedStatus = on; }
  void SetUnitSelectedToActionStatus(bool on) { unitSelectedToActionStatus = on; }
  void SetUnitAttackStatus(bool on) { unitAttackStatus = on; }
  void SetupRadius(float radius) { unitRadius = radius; }

 private:
  void OnUpdate() override {
    if (!unitSelectedStatus) return;
    SelectionRings& rings = SelectionRings::Current();
    const SelectionRings::Ring ring{XZ(Position()), unitRadius};
    (unitSelectedToActionStatus ? rings.toAction : rings.selected).push_back(ring);
    if (unitAttackStatus) rings.attackStance.push_back(ring);
  }

  bool unitSelectedStatus = false;
  bool unitSelectedToActionStatus = false;
  bool unitAttackStatus = false;
  float unitRadius = 0;  ///< metres

  AUTHORED(UnitSelectedVisual, Component, ())
};

}  // namespace varnokast
