#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// A scripted burst that hurts every unit and building around its object, after a delay. For the server.
class DoDamageInSphere : public Component {
 public:
  Event<float> OnDamageAppliedWithRadius;

  void DoDamage() { DoDamageTimeDelay(timeToDoDamage); }
  void DoDamageTimeDelay(float seconds);
  void Destroy() { varnokast::Destroy(GetObject()); }

 private:
  Sequence CouDoDamage();

  LayerMask layerMaskReciveDamage;
  float damageRadius = 4;  ///< metres
  float timeToDoDamage = 0;  ///< seconds
  int16_t damageQuantity = 0;

  AUTHORED(DoDamageInSphere, Component,
           (OnDamageAppliedWithRadius, layerMaskReciveDamage, damageRadius, timeToDoDamage, damageQuantity, DoDamage,
            DoDamageTimeDelay, Destroy))
};

}  // namespace varnokast
