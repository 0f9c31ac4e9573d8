#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handler.h"

namespace varnokast {

class AudioClip;

/// An element that answers a press with motion and sound, and looks dim while it is not interactable.
class UiControl : public Component, public PointerHandler {
 public:
  bool interactable = true;
  bool dims = true;
  float pressedScale = 0.93f;
  Ref<AudioClip> pressSound;

  /// Its own flag and that of every group above it.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }

  // How it is drawn just now.
  float LookScale() const;
  /// `groupsAllow` when no group above it forbids it, as a walk over the interface finds on its way down.
  Color LookTint(bool groupsAllow) const;

  void OnPointerDown(const Pointer&) override;
  void OnPointerExit(const Pointer&) override { SetSunk(false); }
  void OnPointerEnter(const Pointer&) override { SetSunk(IsInteractable()); }
  void OnPointerUp(const Pointer&) override { SetSunk(false); }

 protected:
  void OnDisable() override { SetSunk(false); }

 private:
  void SetSunk(bool value);

  bool sunk = false;
  double releasedAt = -kInfinity;

  AUTHORED(UiControl, Component, (interactable, dims, pressedScale, pressSound, SetInteractable))
};

}  // namespace varnokast
