#pragma once

#include "game/units/catalogue/so_unit_type.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class Unit;

/// How a unit is produced.
class SOUnitCreateCost : public Asset {
 public:
  Sprite icon;
  float timeToCreate = 0;  ///< seconds
  Ref<SOUnitType> soUnitType;
  Ref<Unit> prefabUnit;
  int16_t woodCost = 0;
  int16_t goldCost = 0;
  int16_t foodCost = 0;
  uint8_t quantityUnitsRestriction = 0;  ///< the most that a player may have alive; 0 for no limit
  uint8_t populationCost = 1;

  uint8_t Id = 0;  ///< its place in this battle's catalogue

  AUTHORED(SOUnitCreateCost, Asset,
           (icon, timeToCreate, soUnitType, prefabUnit, woodCost, goldCost, foodCost, quantityUnitsRestriction,
            populationCost))
};

}  // namespace varnokast
