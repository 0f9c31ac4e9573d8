#pragma once

#include "game/battle_setup/players/player_objects.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOUnitType;
class Unit;

/// Where a stage's scripted unit appears, whose it is and what it is. Its object's pose is the unit's.
class UnitGiveControl : public Component {
 public:
  PlayerIdCountOwnerAction playerIdCountOwner = PlayerIdCountOwnerAction::Player0;
  Ref<SOUnitType> soUnitType;
  /// Made from this, when it is set, in place of the seat's own unit of that type.
  Ref<Unit> prefabUnit;
  uint8_t initLevelUnit = 0;
  /// Raised with the battle id of each unit made from this marker by a creator that runs on events.
  Event<uint16_t> OnUnitBattleIdCreated;

  /// The seat's own template for the type; none, with an error, when the seat does not make it.
  Ref<Unit> PrefabUnitFromUnitType() const;
  const Ref<Unit>& PrefabUnit() const { return prefabUnit; }
  uint8_t InitLevelUnit() const { return initLevelUnit; }
  const Ref<SOUnitType>& SoUnitType() const { return soUnitType; }
  PlayerIdCountOwnerAction PlayerIdCountOwner() const { return playerIdCountOwner; }
  const std::string& GetPlayerIdLogin() const;

  AUTHORED(UnitGiveControl, Component,
           (playerIdCountOwner, soUnitType, prefabUnit, initLevelUnit, OnUnitBattleIdCreated))
};

}  // namespace varnokast
