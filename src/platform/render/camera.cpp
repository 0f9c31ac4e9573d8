/*
 * Maps between the world and a camera's pixels, and finds the enabled cameras. Both projections
 * and both pixel conversions build on the same half view, so what is drawn, picked and projected
 * agrees. The view looks along +Z with y up.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"

namespace varnokast {

Ref<Camera> Camera::Main() {
  const auto main = std::ranges::find_if(*enabledCameras, [](const Ref<Camera>& camera) { return camera->isMain; });
  return main == enabledCameras->end() ? nullptr : *main;
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras = enabledCameras->Values();
  // Cameras of equal order keep the sequence they have in the enabled set.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
  return cameras;
}

void Camera::Render() {
  if (Graphics* graphics = Graphics::Find(); graphics && target) graphics->Render(*this, *target);
}

Vec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Current().size; }

Vec2 Camera::HalfView() const {
  // A field of view of 40 degrees gives a half height of tan 20°, about 0.364, and on 1920 by 1080
  // a half width of about 0.647.
  return Vec2(PixelSize().x / PixelSize().y, 1) * orthographicSize.value_or(std::tan(Radians(fieldOfView) / 2));
}

Mat4 Camera::ViewProjection() const {
  const Vec2 half = HalfView();
  const Mat4 projection = orthographicSize
                              ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                              : glm::perspectiveLH_NO(Radians(fieldOfView), half.x / half.y, nearClip, farClip);
  // The view is made from position and rotation alone, so a scaled object does not distort it.
  return projection * glm::inverse(Compose(Position(), GetObject().Rotation()));
}

Ray Camera::RayThrough(Vec2 pixel) const {
  // Pixel 0 becomes -1 and the full size becomes 1, so the middle of the view gives 0.
  const Vec2 across = (pixel / PixelSize() * 2.0f - 1.0f) * HalfView();
  const Quat rotation = GetObject().Rotation();
  if (orthographicSize) return {Position() + rotation * Vec3(across, 0), rotation * kForward};
  return {Position(), Normalized(rotation * Vec3(across, 1))};
}

Vec3 Camera::ToScreen(Vec3 point) const {
  const Vec3 local = Inverse(GetObject().Rotation()) * (point - Position());
  // Perspective shrinks with depth, a parallel view does not. A depth of 0 is left undivided, as
  // it has no place on the screen.
  const Vec2 across = Vec2(local) / (orthographicSize || local.z == 0 ? 1 : local.z);
  return {(across / HalfView() + 1.0f) / 2.0f * PixelSize(), local.z};
}

}  // namespace varnokast
