/*
 * Ties a collider to its runtime's index while it is enabled. Changes only mark it stale, and its
 * world shape is worked out when the index files it again.
 */
#include "platform/physics/collider.h"

#include "platform/physics/collider_index.h"

namespace varnokast {

void Collider::OnMoved() {
  if (index) index->MarkStale(*this);
}

void Collider::OnEnable() {
  index = &Runtime::Current().Get<ColliderIndex>();
  // Marking it stale is also what gets a newly enabled collider filed for the first time.
  OnMoved();
}

void Collider::OnDisable() {
  if (index) std::exchange(index, nullptr)->Remove(*this);
}

void SphereCollider::SetRadius(float value) {
  radius = value;
  OnMoved();
}

Solid SphereCollider::WorldSolid() const {
  const Mat4& pose = GetObject().LocalToWorld();
  // The longest axis decides, since a sphere cannot be stretched: scales of 1, 2 and 1 turn a
  // radius of 0.5 into 1.
  const float squaredScale =
      std::max({LengthSquared(Vec3(pose[0])), LengthSquared(Vec3(pose[1])), LengthSquared(Vec3(pose[2]))});
  return Solid::Sphere(TransformPoint(pose, Center()), std::abs(radius) * std::sqrt(squaredScale));
}

void BoxCollider::SetSize(Vec3 value) {
  size = value;
  OnMoved();
}

Solid BoxCollider::WorldSolid() const {
  const SceneObject& object = GetObject();
  return Solid::Box(object.ToWorld(Center()), glm::abs(size * object.WorldScale()) * 0.5f, object.Rotation());
}

}  // namespace varnokast
