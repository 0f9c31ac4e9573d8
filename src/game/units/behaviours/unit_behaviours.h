#pragma once

#include <cstdint>

#include "platform/base/describe.h"

namespace varnokast {

/// What a unit is doing. It holds exactly one; the bits are for testing against several.
enum class UnitBehaviours : uint16_t {
  Idle = 1,
  Defend = 2,
  AttackUnits = 4,
  AttackBuildings = 8,
  MoveToPosition = 16,
  Work = 32,
  Build = 64,
  MoveToPositionAttacking = 128,
  SpecialAttack = 256,
  Patrol = 512,
  RunToDeath = 1024,
  Creating = 2048,
};
DESCRIBE_FLAGS(UnitBehaviours, Idle, Defend, AttackUnits, AttackBuildings, MoveToPosition, Work, Build,
               MoveToPositionAttacking, SpecialAttack, Patrol, RunToDeath, Creating)

/// A soldier's stance.
enum class UnitAttackState : uint8_t {
  Attack,  ///< It goes after the enemies that it sees.
  Defend,  ///< It fights only what is already within reach.
};

}  // namespace varnokast
