#pragma once

#include "platform/render/draw_queue.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Draws, for one frame, copies of a model that have no objects of their own.
class DrawMeshInstanced : public Component {
 public:
  static inline Published<DrawMeshInstanced> Instance;

  PropertyBlock refMaterialPropertyBlock;

  /// A model keeps the material that it was first given, so that its copies stay one draw call.
  void AddMeshToDraw(const Model& mesh, const Material& material, const Mat4& placement) {
    const Material& kept = *materials.try_emplace(&mesh, &material).first->second;
    DrawQueue::Add(mesh, kept, placement, {}, {}, &refMaterialPropertyBlock);
  }

 private:
  void OnCreate() override { Instance = this; }

  std::unordered_map<const Model*, const Material*> materials;

  AUTHORED(DrawMeshInstanced, Component, (refMaterialPropertyBlock))
};

}  // namespace varnokast
