/*
 * Turns layer names from content into bit positions and masks, by their place in the current
 * runtime's LayerNames, so a runtime must be current.
 */
#include "platform/scene/layer.h"

#include "platform/scene/runtime.h"

namespace varnokast {

Layer Layer::Named(std::string_view name) { return ReadAs<Layer>(Node::Plain(std::string(name))); }

const std::string& Layer::Name() const { return Runtime::Current().Get<LayerNames>().names.at(index); }

void Codec<Layer>::Read(const Node& node, Layer& layer, const Reading&) {
  const std::vector<std::string>& names = Runtime::Current().Get<LayerNames>().names;
  const auto found = std::ranges::find(names, node.Text());
  if (found == names.end()) node.Fail(fmt::format("there is no layer '{}'", node.Text()));
  layer.index = static_cast<uint8_t>(found - names.begin());
}

void Codec<LayerMask>::Read(const Node& node, LayerMask& mask, const Reading&) {
  if (node.IsMap()) {
    node.AllowOnly({"except"});
    // Excepting the layer at index 0 leaves 0xFFFFFFFE, which includes the bits that no name uses
    // yet.
    mask = ~ReadAs<LayerMask>(node["except"]);
  } else if (node.IsList()) {
    mask = {};
    for (const Node& name : node.Items()) mask |= ReadAs<Layer>(name);
  } else {
    // `all` is special only when it stands alone; in a list it is looked up as a layer's name.
    mask = node.Text() == "all" ? LayerMask::All() : ReadAs<Layer>(node);
  }
}

}  // namespace varnokast
