#pragma once

#include "platform/render/shapes/shapes.h"
#include "platform/scene/component.h"

namespace varnokast {

/// A dashed ring on the ground around its object, drawn over everything. It starts hidden.
class AbilityRing : public Component {
 public:
  float RadiusSpecialAbility = 1;  ///< metres

  void Activate() { GetObject().SetActive(true); }
  void Deactivate() { GetObject().SetActive(false); }

 private:
  void OnCreate() override { Deactivate(); }

  void OnLateUpdate() override {
    offsetAnimation = Repeat(offsetAnimation + animationSpeed * Time::Delta(), 1);
    const Pen pen{.color = colorTemplateSpecialAttackHero,
                  .thickness = 0.2f,
                  .dashes = Dashes{0.5f, 0.15f, offsetAnimation},
                  .throughObstacles = true,
                  .placement = Compose(Position() + kUp * 0.1f)};
    pen.Ring({}, RadiusSpecialAbility);
  }

  float animationSpeed = 0.75f;  ///< dashes a second
  Color colorTemplateSpecialAttackHero;
  float offsetAnimation = 0;

  AUTHORED(AbilityRing, Component, (animationSpeed, colorTemplateSpecialAttackHero))
};

/// Follows the finger while the player aims.
class TemplateSpecialAbilityHero : public AbilityRing {
  AUTHORED(TemplateSpecialAbilityHero, AbilityRing, ())
};

/// Marks the target from the cast until the server reports that it is over.
class ZoneSpecialAbilityHero : public AbilityRing {
  AUTHORED(ZoneSpecialAbilityHero, AbilityRing, ())
};

}  // namespace varnokast
