#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace varnokast {

class Skeleton;

/// Keeps its object at a named point of the model that its parent draws, however that model moves: for tools, heads and
/// whatever else is carried.
class AttachmentPoint : public Component {
 public:
  std::string point;

 private:
  void OnEnable() override { Follow(); }
  void OnLateUpdate() override;
  void PrefetchLateUpdate(int wave) override;
  void Follow();

  // Found again only when the carrier or its skeleton changes.
  const SceneObject* carried = nullptr;
  Ref<MeshRenderer> carrier;
  const Skeleton* skeletonSeen = nullptr;
  int joint = 0;
  Vec3 place;

  AUTHORED(AttachmentPoint, Component, (point))
};

}  // namespace varnokast
