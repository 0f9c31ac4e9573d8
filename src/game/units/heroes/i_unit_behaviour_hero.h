#pragma once

#include "platform/base/math.h"

namespace varnokast {

class Unit;
struct Sprite;

/// What the hero's button needs of a hero's behaviour.
class IUnitBehaviourHero {
 public:
  /// From 1, just after a cast, to 0 when the ability is ready.
  virtual float GetTimeNormalizedReloadSpecialAttack() const = 0;
  virtual float GetRadiusSpecialAbility() const = 0;
  virtual const Sprite& GetSpriteButtonHero() const = 0;
  virtual Unit& GetUnitReference() const = 0;
  /// Sends its owner's order to cast the ability there.
  virtual void ExecuteSpecialAttackAtPosition(Vec3 position) = 0;

 protected:
  ~IUnitBehaviourHero() = default;
};

}  // namespace varnokast
