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
    float reach = 0;  ///< the square of its largest instance's reach from its centre
  };

  void ClearBatches();
  void Gather(const Camera& camera);
  void Add(const DrawQueue::Instance& instance, std::span<const AffineRows> pose);
  /// This frame's batch of that kind, begun if there is none yet.
  Batch& BatchOf(const Model* model, const Material* material, bool posed);
  void Order();
  void DrawBatches(Blend blend);
  static void SetLighting(const Lighting& lighting);

  Device& device;
  std::vector<Batch> batches;
  struct Kind {
    const Model* model = nullptr;
    const Material* material = nullptr;
    bool posed = false;
    bool operator==(const Kind&) const = default;
  };
  /// Where a kind's batch was found lately: a small table that its bits pick a place in, so that most instances find
  /// theirs at one look.
  struct Recent {
    Kind kind;
    uint64_t batching = 0;
    size_t index = 0;
  };
  static constexpr int kRecentBits = 6;
  std::array<Recent, 1 << kRecentBits> recent{};
  uint64_t batchings = 1;
  /// The batches' places in the order in which they are drawn.
  std::vector<size_t> order;
  std::vector<AffineRows> joints;
  std::vector<std::vector<InstanceData>> spareInstances;
};

}  // namespace varnokast::gpu
