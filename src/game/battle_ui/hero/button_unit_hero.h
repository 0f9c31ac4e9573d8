#pragma once

#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handler.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class IUnitBehaviourHero;
class ScriptableValueVector3;
class TemplateSpecialAbilityHero;
class UiImage;
class ZoneSpecialAbilityHero;
struct Finger;

enum class ButtonHeroAction { Waiting, Pressed, PressedToSelectHero, ExitAfterPressed, EnterAfterExit };

/// The hero's button, tagged "ButtonUnitHero". A tap selects the hero. A drag off it aims his ability, which is cast
/// where the finger is lifted, unless that is back on the button.
class ButtonUnitHero : public Component, public PointerHandler {
 public:
  /// Empty unbinds the hero, which also ends any aiming.
  void SetRefIUnitBehaviourHero(Ref<IUnitBehaviourHero> hero);
  void HideZoneSpecialAbility();
  void OnButtonSelectUnitHero();

  void OnPointerDown(const Pointer&) override;
  void OnPointerExit(const Pointer&) override;
  void OnPointerEnter(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;

 private:
  void OnCreate() override { ShowAiming(false); }
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnFingerUpdate(const Finger& finger);
  void OnFingerUp(const Finger& finger);
  void Cast(Vec3 point);
  void ShowAiming(bool aiming);

  Sprite spriteButtonCastingSpecialAbility;
  Sprite spriteButtonNormal;
  Ref<SceneObject> imageHeroNoSummoned;
  Ref<SceneObject> imageCancelAction;
  Ref<UiImage> imageHeroSummoned;
  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  Ref<TemplateSpecialAbilityHero> refTemplateSpecialAbilityHero;
  Ref<ZoneSpecialAbilityHero> refZoneSpecialAbilityHero;
  Ref<UiImage> imageTimeSpeacialAttackReload;
  Ref<UiImage> imageButton;
  LocalizedText localizedStringHeroNotSummoned{"hud.hero_not_summoned"};
  ButtonHeroAction buttonHeroActualAction = ButtonHeroAction::Waiting;
  Ref<IUnitBehaviourHero> refIUnitBehaviourHero;

  AUTHORED(ButtonUnitHero, Component,
           (spriteButtonCastingSpecialAbility, spriteButtonNormal, imageHeroNoSummoned, imageCancelAction,
            imageHeroSummoned, svActualCameraPositionTarget, refTemplateSpecialAbilityHero, refZoneSpecialAbilityHero,
            imageTimeSpeacialAttackReload, imageButton, localizedStringHeroNotSummoned))
};

}  // namespace varnokast
