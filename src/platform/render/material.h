#pragma once

#include <map>
#include <vector>

#include "platform/scene/asset.h"

namespace varnokast {

class Texture;

/// The value of a shader's uniform or instance attribute. Written in content as a number, a list or a colour.
struct ShaderValue : Vec4 {
  ShaderValue(Vec4 value = {}) : Vec4(value) {}
  ShaderValue(Vec3 value) : Vec4(value, 0) {}
  ShaderValue(float value) : Vec4(value, 0, 0, 0) {}
  ShaderValue(Color value) : Vec4(value.r, value.g, value.b, value.a) {}
};

template <>
struct Codec<ShaderValue> {
  static void Read(const Node& node, ShaderValue& value, const Reading&);
};

/// Shader values by name, such as "_TeamColor".
using PropertyBlock = std::map<std::string, ShaderValue, std::less<>>;
using TextureBlock = std::map<std::string, std::shared_ptr<const Texture>, std::less<>>;

/// Shaders that blend give colours that are multiplied by their alpha; with an alpha of 0 they add light.
enum class Blend { Opaque, Translucent };
DESCRIBE_ENUM(Blend, Opaque, Translucent)

/// How a surface is drawn. A shader takes each uniform from the material, or else from the runtime's globals, and each
/// instance attribute from the instance's own block, or else from the material.
class Material : public Asset {
 public:
  std::string shader;  ///< the file content/shaders/NAME.glsl
  /// Words that the shader is built with defined, for what would otherwise be decided at every vertex.
  std::vector<std::string> options;
  Blend blend = Blend::Opaque;
  bool depthTest = true;
  bool twoSided = false;
  int order = 0;  ///< among those of its blend, a higher one is drawn later
  PropertyBlock properties;
  TextureBlock textures;

  /// One of content/materials.yaml.
  static Material& Named(const std::string& name);

 private:
  void OnLoaded() override;

  AUTHORED(Material, Asset, (shader, options, blend, depthTest, twoSided, order, properties))
};

/// What every shader of a runtime may read.
struct ShaderGlobals {
  PropertyBlock values;
  TextureBlock textures;

  static ShaderGlobals& Current();
};

}  // namespace varnokast
