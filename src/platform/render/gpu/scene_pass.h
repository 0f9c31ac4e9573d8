#pragma once

#include "platform/render/camera.h"
#include "platform/render/gpu/device.h"
#include "platform/render/scene_lighting.h"

namespace varnokast::gpu {

/// Draws what one camera sees: culls, gathers equal things into one call each, and orders the calls by material.
class ScenePass {
 public:
  explicit ScenePass(Device& device) : device(device) {}

  void Draw(Camera& camera, RenderTarget& target);
  /// One model at the origin in plain daylight, untouched by the scene's globals, into the bound target.
  void DrawAlone(const Model& model, Color teamColor, const Mat4& viewProjection);

 private:
  struct Batch {
    const Model* model;  ///< null for loose triangles
    const Material* material;
    bool posed = false;
    std::vector<InstanceData> instances;
    /// What the program reads of each instance, and what the material gives it.
    const std::array<std::string, Program::kPropertyAttributes>* names = nullptr;
    std::array<Vec4, Program::kPropertyAttributes> properties{};
    std::span<const LooseVertex> corners;
  };

  void ClearBatches();
  void Gather(const Camera& camera);
  void Add(const DrawQueue::Instance& instance, std::span<const Mat4> pose);
  /// This frame's batch of that kind, begun if there is none yet.
  Batch& BatchOf(const Model* model, const Material* material, bool posed);
  void Order();
  void DrawBatches(Blend blend);
  static void SetLighting(const Lighting& lighting);

  Device& device;
  std::vector<Batch> batches;
  struct Kind {
    const Model* model;
    const Material* material;
    bool posed;
    bool operator==(const Kind&) const = default;
  };
  struct HashOfKind {
    size_t operator()(const Kind& kind) const {
      return std::hash<const void*>()(kind.model) * 31 + std::hash<const void*>()(kind.material) * 2 + kind.posed;
    }
  };
  /// For each kind, the last batching that had it and its batch's place in that.
  std::unordered_map<Kind, std::pair<uint64_t, size_t>, HashOfKind> batchIndices;
  uint64_t batchings = 1;
  /// The batches' places in the order in which they are drawn.
  std::vector<size_t> order;
  std::vector<std::array<Vec4, 3>> joints;
  std::vector<std::vector<InstanceData>> spareInstances;
};

}  // namespace varnokast::gpu
