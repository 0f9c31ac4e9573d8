#pragma once

// Play happens on the XZ plane, so these ignore heights.

#include "platform/scene/component.h"

namespace varnokast {

struct ExtensionTransform {
  static float DistanceXZToPosition(const SceneObject& object, Vec3 position) {
    return DistanceXZ(object.Position(), position);
  }
  static float DistanceXZToTransform(const SceneObject& object, const SceneObject& other) {
    return DistanceXZ(object.Position(), other.Position());
  }
};

struct ExtensionDistances {
  /// Of Refs or pointers to components, the nearest, and of equally near ones the first. Empty when there is none.
  template <std::ranges::range Components>
  static auto GetComponentMoreNearToPositionXZ(Vec3 position, const Components& components) {
    std::ranges::range_value_t<Components> nearest{};
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& candidate : components) {
      if (const float distance = DistanceXZ(candidate->Position(), position); distance < nearestDistance) {
        nearestDistance = distance;
        nearest = candidate;
      }
    }
    return nearest;
  }

  static Ref<SceneObject> GetGameObjectMoreNearToPositionXZ(Vec3 position, std::span<const Ref<SceneObject>> objects) {
    return GetComponentMoreNearToPositionXZ(position, objects);
  }
};

struct ExtensionRamdom {
  /// On a disc, evenly spread over the radius, so points crowd the centre.
  static Vec3 RandomPointXZInSphere(float scale) {
    const Vec3 direction = RandomPointXZInCircunference(1);
    return direction * Rng().Range(0.0f, scale);
  }
  static Vec3 RandomPointXZInSphereAroundPosition(Vec3 position, float scale) {
    return position + RandomPointXZInSphere(scale);
  }

  static Vec3 RandomPointXZInCircunference(float scale) {
    const float angle = Rng().Range(0.0f, 2 * kPi);
    return {scale * std::cos(angle), 0, scale * std::sin(angle)};
  }
  static Vec3 RandomPointXZInCircunferenceAroundPosition(Vec3 position, float scale) {
    return position + RandomPointXZInCircunference(scale);
  }

  /// Throws when there is nothing to choose from.
  template <class T>
  static T ChooseRamdomFromArray(const std::vector<T>& array) {
    return array.at(Rng().Range(0, static_cast<int>(array.size())));
  }
};

}  // namespace varnokast
