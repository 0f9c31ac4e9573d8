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
  void DrawBatches(Blend blend);
  static void SetLighting(const Lighting& lighting);

  Device& device;
  std::vector<Batch> batches;
  std::map<std::tuple<const Model*, const Material*, bool>, size_t> batchIndices;
  std::vector<std::array<Vec4, 3>> joints;
  std::vector<std::vector<InstanceData>> spareInstances;
};

}  // namespace varnokast::gpu
