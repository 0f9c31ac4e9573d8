/*
 * Places its object after the target's offset and adds up the jolts that are still fading. Without
 * a target it does nothing, and jolts do not age.
 */
#include "platform/render/camera_rig.h"

namespace varnokast {

void CameraRig::OnLateUpdate() {
  if (!follow) return;
  constexpr float kJoltsPerSecond = 23;
  float strength = 0;
  for (Impulse& impulse : impulses) {
    impulse.age += Time::Delta();
    // The squared fade drops fast: halfway through, a quarter of the strength is left.
    strength += impulse.strength * std::pow(1 - InverseLerp(0, impulse.seconds, impulse.age), 2.0f);
  }
  std::erase_if(impulses, [](const Impulse& impulse) { return impulse.age >= impulse.seconds; });

  const float phase = Time::Now() * kJoltsPerSecond;
  const Vec3 shake = Vec3(Noise(phase, 0.5f) - 0.5f, Noise(phase, 7.5f) - 0.5f, 0) * (4 * strength);
  const Quat rotation = LookRotation(-followOffset);
  // The shake has no depth, so turning it keeps it across the view.
  GetObject().SetPosition(follow->Position() + followOffset + rotation * shake);
  GetObject().SetRotation(rotation);
}

}  // namespace varnokast
