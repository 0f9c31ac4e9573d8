#pragma once

#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOUnitType;

/// Tells the tutorial each time that the local player selects a unit of one type.
class SelectFirstUnit : public Component {
 public:
  void OnUnitBattleIdSelected(uint16_t unitBattleId);

  Ref<ScriptableEventEmpty> seSelectUnit;
  Ref<SOUnitType> soUnitTypeToSelect;

 private:
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(SelectFirstUnit, Component, (seSelectUnit, soUnitTypeToSelect))
};

}  // namespace varnokast
