#include "platform/base/math.h"

#include <glm/gtc/quaternion.hpp>

namespace varnokast {

Quat AngleAxis(float degrees, Vec3 axis) {
  return IsZero(axis) ? Quat() : glm::angleAxis(Radians(degrees), Normalized(axis));
}

namespace {

/// A turn about a unit axis, with the sine and the cosine of its half taken in one call: the same values as taking each
/// alone.
Quat TurnAbout(float degrees, Vec3 axis) {
  float sine = 0;
  float cosine = 1;
  sincosf(Radians(degrees) * 0.5f, &sine, &cosine);
  return Quat(cosine, axis * sine);
}

}  // namespace

Quat Euler(Vec3 degrees) {
  // A turn of nought about an axis changes nothing, and the sines are the dearest part: animated joints mostly turn
  // about one axis.
  Quat rotation;
  if (degrees.y != 0) rotation = TurnAbout(degrees.y, kUp);
  if (degrees.x != 0) rotation = rotation * TurnAbout(degrees.x, kRight);
  if (degrees.z != 0) rotation = rotation * TurnAbout(degrees.z, kForward);
  return rotation;
}

Vec3 EulerAngles(Quat rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 up = rotation * kUp;
  const Vec3 forward = rotation * kForward;
  const float pitch = Degrees(std::atan2(-forward.y, Length(XZ(forward))));
  // Looking straight up or down, heading and roll are one turn: give it all to the heading.
  if (std::abs(forward.y) > 0.999999f) return {pitch, Degrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (IsZero(forward)) return {};
  forward = Normalized(forward);
  Vec3 right = Normalized(Cross(up, forward));
  if (IsZero(right)) right = Normalized(Cross(std::abs(forward.z) < 0.9f ? kForward : kUp, forward));
  return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Slerp(Quat from, Quat to, float progress) { return glm::normalize(glm::slerp(from, to, Clamp01(progress))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace varnokast
