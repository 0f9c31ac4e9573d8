#pragma once

#include "platform/render/material.h"
#include "platform/scene/layer.h"
#include "platform/scene/runtime.h"

namespace varnokast {

class Model;

/// A corner of a triangle that code makes anew in each frame.
struct LooseVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

/// What is drawn in this frame only, by every camera that sees its layer. With no graphics it takes nothing.
class DrawQueue {
 public:
  struct Instance {
    const Model* model;
    const Material* material;
    Mat4 placement;
    Layer layer;
    std::optional<Color> tint;  ///< the shader's "_Tint"
    const PropertyBlock* properties;
  };

  struct Triangles {
    const Material* material;
    Layer layer;
    std::vector<LooseVertex> corners;
  };

  std::vector<Instance> instances;
  std::vector<Triangles> triangles;

  /// Null in a runtime with no graphics.
  static DrawQueue* Find() { return Runtime::Current().Find<DrawQueue>(); }

  /// The properties must last until the frame is drawn.
  static void Add(const Model& model, const Material& material, const Mat4& placement, Layer layer = {},
                  std::optional<Color> tint = {}, const PropertyBlock* properties = nullptr) {
    if (DrawQueue* queue = Find()) queue->instances.push_back({&model, &material, placement, layer, tint, properties});
  }

  /// The corners of this frame's triangles of that material and layer, to append to.
  std::vector<LooseVertex>& CornersFor(const Material& material, Layer layer) {
    for (Triangles& group : triangles) {
      if (group.material == &material && group.layer == layer) return group.corners;
    }
    return triangles.emplace_back(Triangles{&material, layer}).corners;
  }

  void Clear() {
    instances.clear();
    triangles.clear();
  }
};

}  // namespace varnokast
