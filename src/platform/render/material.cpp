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

Material& Material::Named(const std::string& name) { return Content::Current().Load<Material>("materials/" + name); }

void Material::OnLoaded() {
  if (!Content::Current().Library().HasFile("shaders/" + shader + ".glsl")) Fail("there is no shader '" + shader + "'");
}

ShaderGlobals& ShaderGlobals::Current() { return Runtime::Current().Get<ShaderGlobals>(); }

}  // namespace varnokast
