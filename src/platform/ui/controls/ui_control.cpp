/*
 * Decides whether a control responds and how its press looks, from its own flags and the groups
 * above it.
 */
#include "platform/ui/controls/ui_control.h"

#include "platform/audio/audio_clip.h"
#include "platform/ui/interface.h"
#include "platform/ui/ui_group.h"

namespace varnokast {

bool UiControl::IsInteractable() const {
  for (Ref<SceneObject> object = GetObject(); object; object = object->Parent()) {
    // A disabled group is passed over; one enabled group that forbids interaction is enough.
    if (const Ref<UiGroup> group = object->GetComponent<UiGroup>(); group && group->IsEnabled() && !group->interactable)
      return false;
  }
  return interactable;
}

float UiControl::LookScale() const {
  constexpr float kRiseSeconds = 0.12f;
  // After 0.06 seconds the rise is 0.5, so a pressed scale of 0.9 shows as 0.95.
  const float rise = sunk ? 0 : static_cast<float>(std::min(Time::Real() - releasedAt, 1.0)) / kRiseSeconds;
  return rise >= 1 ? 1 : Lerp(pressedScale, 1.0f, rise);
}

Color UiControl::LookTint(bool groupsAllow) const {
  if (dims && !(groupsAllow && interactable)) return {0.55f, 0.55f, 0.58f, 0.85f};
  return sunk && pressedScale != 1 ? Color{0.88f, 0.88f, 0.88f} : kWhite;
}

void UiControl::OnPointerDown(const Pointer&) {
  if (!IsInteractable()) return;
  SetSunk(true);
  if (pressSound) Interface::Current().PlaySound(*pressSound);
}

void UiControl::SetSunk(bool value) {
  // Only a real release restarts the rise, not a repeated one.
  if (std::exchange(sunk, value) && !value) releasedAt = Time::Real();
}

}  // namespace varnokast
