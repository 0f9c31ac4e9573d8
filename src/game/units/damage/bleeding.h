#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class HealthPointsComponent;

/// Makes a unit lose health until it dies.
class UnitHealthPointsBleeding : public Component {
 public:
  float timeIntervalToBleedLittleBit = 1;  ///< seconds
  int16_t bleedHealthQuantityPerEachInterval = 1;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<HealthPointsComponent> refHealthPointsComponent;
  float actualTimeIntervalToBleedLittleBit = 0;

  AUTHORED(UnitHealthPointsBleeding, Component, (timeIntervalToBleedLittleBit, bleedHealthQuantityPerEachInterval))
};

/// Makes a badly damaged building crumble until it is repaired. It raises no alarms meanwhile.
class RemoveHealthPointsByBleedingDamageComponent : public Component {
 public:
  float thresholdHealthPointsToBleeding = 0.7f;  ///< of its maximum
  float intervalTimeToRemoveHealthPoints = 2;  ///< seconds
  int16_t quantityHealthPoints = 10;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<HealthPointsComponent> refHealthPointsComponent;
  float actualTimeToRemoveHealthPoints = 0;

  AUTHORED(RemoveHealthPointsByBleedingDamageComponent, Component,
           (thresholdHealthPointsToBleeding, intervalTimeToRemoveHealthPoints, quantityHealthPoints))
};

}  // namespace varnokast
