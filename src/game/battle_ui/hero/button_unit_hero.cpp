/*
 * Turns touches on the hero's button into a selection or a cast, with `buttonHeroActualAction` as
 * the state that the handlers share. The pointer handlers follow the finger on the button and
 * start or cancel the aim. Once the finger has left, the listeners on `Touches` move the ring and
 * cast at the lift. Binding another hero, or none, resets all of it.
 */
#include "game/battle_ui/hero/button_unit_hero.h"

#include "game/battle_ui/hero/ability_rings.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/battle_ui/touch/touch_picks.h"
#include "game/core/scriptable_value.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/unit.h"
#include "game/units/heroes/i_unit_behaviour_hero.h"
#include "platform/input/touches.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void ButtonUnitHero::OnEnable() {
  Touches::Current().onUpdate.Add({this, &ButtonUnitHero::OnFingerUpdate});
  Touches::Current().onUp.Add({this, &ButtonUnitHero::OnFingerUp});
}

void ButtonUnitHero::OnDisable() { Touches::Current().RemoveListenersOf(this); }

void ButtonUnitHero::OnUpdate() {
  imageTimeSpeacialAttackReload->fillAmount =
      refIUnitBehaviourHero ? refIUnitBehaviourHero->GetTimeNormalizedReloadSpecialAttack() : 0;
}

void ButtonUnitHero::SetRefIUnitBehaviourHero(Ref<IUnitBehaviourHero> hero) {
  // Must precede `ShowAiming`, which reads it to choose between the portrait and the empty image.
  refIUnitBehaviourHero = hero;
  if (hero) ShowOwnPortrait(*imageHeroSummoned, hero->GetSpriteButtonHero());
  // The handlers that use the hero without a check run only in the aiming states, so this reset
  // keeps a finger still down from casting for a hero who is gone.
  buttonHeroActualAction = ButtonHeroAction::Waiting;
  ShowAiming(false);
  HideZoneSpecialAbility();
}

void ButtonUnitHero::ShowAiming(bool aiming) {
  refTemplateSpecialAbilityHero->GetObject().SetActive(aiming);
  imageCancelAction->SetActive(aiming);
  imageHeroNoSummoned->SetActive(!refIUnitBehaviourHero);
  // During an aim the cancel image takes the portrait's place.
  imageHeroSummoned->GetObject().SetActive(refIUnitBehaviourHero && !aiming);
}

void ButtonUnitHero::HideZoneSpecialAbility() {
  refZoneSpecialAbilityHero->Deactivate();
  imageButton->sprite = spriteButtonNormal;
}

void ButtonUnitHero::OnButtonSelectUnitHero() {
  if (!refIUnitBehaviourHero) {
    Log("Hero no created");
    return;
  }
  const Unit& hero = refIUnitBehaviourHero->GetUnitReference();
  svActualCameraPositionTarget->SetValue(hero.Position());
  UnitsSelection& selection = *UnitsSelection::Instance;
  // Comes first, so that the hero replaces the earlier selection instead of joining it.
  selection.DeselectAllUnits();
  selection.SetUnitBehaviourTypeToSelection(UnitBehaviourType::Hero);
  selection.AddSelectableUnit(hero.UnitBattleId());
}

void ButtonUnitHero::OnPointerDown(const Pointer&) {
  if (!refIUnitBehaviourHero) {
    CanvasSoundManager::Instance->PlaySoundWrong();
    return;
  }
  PlayClick();
  ShowAiming(false);
  // Exactly 0 means reloaded. During a reload the press becomes `PressedToSelectHero`, which
  // `OnPointerExit` ignores, so dragging off starts no aim and lifting the finger still selects
  // the hero.
  const bool ready = refIUnitBehaviourHero->GetTimeNormalizedReloadSpecialAttack() == 0;
  buttonHeroActualAction = ready ? ButtonHeroAction::Pressed : ButtonHeroAction::PressedToSelectHero;
}

void ButtonUnitHero::OnPointerExit(const Pointer& pointer) {
  if (buttonHeroActualAction != ButtonHeroAction::Pressed) return;
  buttonHeroActualAction = ButtonHeroAction::ExitAfterPressed;
  // Radius and position are set before the ring is shown, so it does not appear first at the last
  // aim's place.
  refTemplateSpecialAbilityHero->RadiusSpecialAbility = refIUnitBehaviourHero->GetRadiusSpecialAbility();
  refTemplateSpecialAbilityHero->GetObject().SetPosition(GroundPointOf(Finger{.position = pointer.position}.GetRay()));
  ShowAiming(true);
}

void ButtonUnitHero::OnPointerEnter(const Pointer&) {
  if (buttonHeroActualAction != ButtonHeroAction::ExitAfterPressed) return;
  // Coming back ends the aim for this press: `OnPointerExit` accepts only `Pressed`, so leaving
  // again does not resume it.
  buttonHeroActualAction = ButtonHeroAction::EnterAfterExit;
  ShowAiming(false);
}

void ButtonUnitHero::OnPointerUp(const Pointer& pointer) {
  using enum ButtonHeroAction;
  if (!refIUnitBehaviourHero) {
    TellPlayer(localizedStringHeroNotSummoned.Get());
    PunchScale(GetObject(), 0.15f, 0.15f, 2);
    return;
  }
  // A finger that is lifted on some other control leaves the aim to the next one.
  if (buttonHeroActualAction == Waiting || (buttonHeroActualAction == ExitAfterPressed && !pointer.cancelled)) return;

  // The state is reset whichever branch follows. From `EnterAfterExit`, or on a cancelled touch,
  // the button only shakes; from `Pressed` or `PressedToSelectHero` it selects the hero.
  if (std::exchange(buttonHeroActualAction, Waiting) == EnterAfterExit || pointer.cancelled) {
    ShowAiming(false);
    ShakePosition(GetObject(), 0.15f, 10, 5);
  } else {
    OnButtonSelectUnitHero();
    PunchScale(GetObject(), 0.15f, 0.25f, 2);
  }
}

void ButtonUnitHero::OnFingerUpdate(const Finger& finger) {
  // Over the interface the ring stays at its last point on the ground.
  if (finger.overInterface || buttonHeroActualAction != ButtonHeroAction::ExitAfterPressed) return;
  refTemplateSpecialAbilityHero->GetObject().SetPosition(GroundPointOf(finger.GetRay()));
}

// The lift that casts may also reach `OnPointerUp`, and either order works: before the cast that
// handler leaves `ExitAfterPressed` alone, and after it finds `Waiting`.
void ButtonUnitHero::OnFingerUp(const Finger& finger) {
  if (finger.overInterface || finger.cancelled || buttonHeroActualAction != ButtonHeroAction::ExitAfterPressed) return;
  Cast(GroundPointOf(finger.GetRay()));
}

void ButtonUnitHero::Cast(Vec3 point) {
  buttonHeroActualAction = ButtonHeroAction::Waiting;
  refIUnitBehaviourHero->ExecuteSpecialAttackAtPosition(point);
  ShowAiming(false);
  // This sprite and the zone's ring stay until `HideZoneSpecialAbility`, which a new binding also
  // calls.
  imageButton->sprite = spriteButtonCastingSpecialAbility;
  // Where the player last saw the ring, which the finger may have left since.
  refZoneSpecialAbilityHero->GetObject().SetPosition(refTemplateSpecialAbilityHero->Position());
  refZoneSpecialAbilityHero->RadiusSpecialAbility = refIUnitBehaviourHero->GetRadiusSpecialAbility();
  refZoneSpecialAbilityHero->Activate();
  ShakePosition(GetObject(), 0.25f, 10, 5);
}

}  // namespace varnokast
