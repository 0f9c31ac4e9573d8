#pragma once

#include "platform/render/draw_queue.h"
#include "platform/render/gpu/program.h"

namespace varnokast::gpu {

/// One copy of a model, as the shaders receive it.
struct InstanceData {
  AffineRows placement;  ///< the rows of its matrix
  std::array<Vec4, Program::kPropertyAttributes> properties;
  float firstJoint = 0;
};

/// Issues draw calls into whatever target is bound. What it makes on the device lasts as long as the context.
class Device {
 public:
  Mat4 viewProjection;
  int drawCalls = 0;

  Device();

  /// Always clears the depth.
  void Clear(std::optional<Color> color);
  const Program& ProgramOf(const Material& material, bool posed);
  /// The rows of the matrices that `firstJoint` counts.
  void SetJoints(std::vector<AffineRows>& joints);

  void DrawInstances(const Model& model, const Material& material, bool posed, std::span<const InstanceData> instances);
  /// The shader reads the texture as "_Source".
  void DrawLoose(const Material& material, std::span<const LooseVertex> corners, const Texture* source = nullptr);
  void Cover(const Material& material, const Texture& source);

 private:
  /// The programs of a material, found again only when the material is another.
  struct MaterialPrograms {
    Ref<const Material> material;
    std::array<Program*, 2> programs{};  ///< still and posed
  };

  /// The triangles of a model on the driver, filled again when the model is another: one that is gone may leave its
  /// address to a new one.
  struct ModelArrays {
    Ref<const Model> model;
    unsigned array = 0;
    unsigned indices = 0;
    unsigned vertices = 0;
  };

  Program& ProgramFor(const Material& material, bool posed);
  void Apply(const Material& material, bool posed, const Texture* source);
  unsigned TextureFor(const std::string& name, const Material& material, const Texture* source) const;
  unsigned VertexArrayOf(const Model& model);

  std::map<std::pair<std::string, std::vector<std::string>>, Program> programs;
  std::unordered_map<const Material*, MaterialPrograms> programsOfMaterials;
  std::unordered_map<const Model*, ModelArrays> vertexArrays;
  unsigned instanceBuffer = 0;
  unsigned looseBuffer = 0;
  unsigned looseArray = 0;
  unsigned jointTexture = 0;
  unsigned whiteTexture = 0;
  /// What the globals and the material give each uniform of the program being applied, if anything.
  std::vector<const ShaderValue*> fromGlobals;
  std::vector<const ShaderValue*> fromMaterial;
};

}  // namespace varnokast::gpu
