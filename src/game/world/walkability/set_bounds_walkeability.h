#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Sets the walkability of a box round its object: a second after it is enabled, and at once when it is disabled.
class SetBoundsWalkeability : public Component {
 public:
  Bounds bounds;  ///< only its extents count
  bool walkeabilityWhenSetEnabled = false;
  bool walkeabilityWhenSetDisabled = true;

 private:
  void OnEnable() override { pending = StartSequence(CouApplyEnabled()); }
  void OnDisable() override;
  Sequence CouApplyEnabled();
  void Apply(bool walkable);

  SequenceHandle pending;

  AUTHORED(SetBoundsWalkeability, Component, (bounds, walkeabilityWhenSetEnabled, walkeabilityWhenSetDisabled))
};

}  // namespace varnokast
