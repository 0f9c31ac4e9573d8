#include "platform/render/material.h"

#include "platform/content/content.h"

namespace varnokast {

void Codec<ShaderValue>::Read(const Node& node, ShaderValue& value, const Reading&) {
  if (node.IsQuoted()) {
    value = ReadAs<Color>(node);
  } else if (node.IsScalar()) {
    value = ReadAs<float>(node);
  } else {
    if (node.Items().size() > 4) node.Fail("a shader value has four numbers at most");
    value = {};
    for (size_t index = 0; index < node.Items().size(); ++index) value[index] = ReadAs<float>(node.Items()[index]);
  }
}

Material& Material::Named(const std::string& name) {
  // Drawing asks for a few by name at every frame, so each name keeps what it found for as long as that lasts.
  struct Found {
    const Content* content = nullptr;
    std::unordered_map<std::string, Ref<Material>> materials;
  };
  static const PerRuntime<Found> found;
  Content& content = Content::Current();
  if (found->content != &content) *found = {.content = &content};
  Ref<Material>& material = found->materials[name];
  if (!material) material = content.Load<Material>("materials/" + name);
  return *material;
}

void Material::OnLoaded() {
  if (!Content::Current().Library().HasFile("shaders/" + shader + ".glsl")) Fail("there is no shader '" + shader + "'");
}

ShaderGlobals& ShaderGlobals::Current() { return Runtime::Current().Get<ShaderGlobals>(); }

}  // namespace varnokast
