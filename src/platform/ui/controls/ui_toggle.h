#pragma once

#include "platform/ui/controls/ui_control.h"

namespace varnokast {

class UiToggleGroup;

class UiToggle : public UiControl {
 public:
  Event<bool> onChanged;
  /// After `onChanged`, when it went on.
  Event<> onTurnedOn;

  bool IsOn() const { return isOn; }
  /// Turning it on turns the others of its group off first. A change raises `onChanged`.
  void SetOn(bool value) { Change(value, true); }
  void SetOnWithoutNotice(bool value) { Change(value, false); }
  void SetGroup(Ref<UiToggleGroup> next);

  void OnPointerClick(const Pointer&) override;

 protected:
  void OnEnable() override;

 private:
  void Change(bool value, bool notify);
  void Show();

  bool isOn = false;
  Ref<UiToggleGroup> group;
  Ref<SceneObject> shownWhenOn;
  Ref<SceneObject> shownWhenOff;

  AUTHORED(UiToggle, UiControl,
           (onChanged, onTurnedOn, isOn, group, shownWhenOn, shownWhenOff, SetOn, SetOnWithoutNotice))
};

/// Lets at most one of the toggles that name it be on.
class UiToggleGroup : public Component {
 public:
  /// Whether a tap may turn off the one that is on.
  bool allowsNone = false;

  /// Empty when none is on.
  Ref<UiToggle> Chosen() const { return chosen; }
  void TurnAllOff();

 private:
  friend class UiToggle;

  Ref<UiToggle> chosen;

  AUTHORED(UiToggleGroup, Component, (allowsNone, TurnAllOff))
};

}  // namespace varnokast
