#pragma once

#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOBuildingType;

/// In online battles other than the royale, a player loses with any of his town centres.
class LoseConditionBattlePvpOnlineDestroyTownCenter : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTownCenterDestroyed(uint16_t buildingId);

  Ref<SOBuildingType> soBuildingTypeTownCenter;
  Ref<ScriptableEventUshort> seBuildingIdRemovedInServer;

  AUTHORED(LoseConditionBattlePvpOnlineDestroyTownCenter, Component,
           (soBuildingTypeTownCenter, seBuildingIdRemovedInServer))
};

/// In the royale, a player loses with his last unit.
class LoseConditionBattleRoyalOnlineLoseAllUnits : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUnitBattleIdRemovedInServer(uint16_t unitId);

  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;

  AUTHORED(LoseConditionBattleRoyalOnlineLoseAllUnits, Component, (seUnitBattleIdRemovedInServer))
};

}  // namespace varnokast
