#pragma once

#include "platform/physics/solid.h"
#include "platform/scene/component.h"

namespace varnokast {

/// A shape that queries find on its object's layer, while it is enabled. It moves, turns and scales with the object.
/// It starts at a line of memory, so that filing it again after a move reads as few lines as its size fills.
class alignas(64) Collider : public Component {
 public:
  /// The point itself when it lies inside.
  Vec3 ClosestPoint(Vec3 point) const { return WorldSolid().ClosestPoint(point); }

  /// In the object's own space.
  Vec3 Center() const { return center; }

 protected:
  virtual Solid WorldSolid() const = 0;
  /// Has the index read the shape again before the next query.
  void OnMoved() final;

 private:
  friend class ColliderIndex;

  void OnEnable() final;
  void OnDisable() final;

  Vec3 center;
  class ColliderIndex* index = nullptr;  ///< set while enabled
  std::vector<struct IndexedCollider>* bucket = nullptr;
  size_t placeInBucket = 0;
  Layer indexedLayer;
  bool stale = false;

  AUTHORED(Collider, Component, (center))
};

class SphereCollider : public Collider {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value);

 private:
  Solid WorldSolid() const override;

  float radius = 0.5f;

  AUTHORED(SphereCollider, Collider, (radius))
};

class BoxCollider : public Collider {
 public:
  Vec3 Size() const { return size; }
  void SetSize(Vec3 value);

 private:
  Solid WorldSolid() const override;

  Vec3 size{1};

  AUTHORED(BoxCollider, Collider, (size))
};

}  // namespace varnokast
