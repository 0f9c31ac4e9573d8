/*
 * Holds the codecs that need no template: plain values, colours and rotations, along with the
 * helpers that the templates in the header call. Reading checks the form of a node and reports
 * trouble through Fail; writing builds a new node.
 */
#include "platform/base/codec.h"

#include <fmt/core.h>

namespace varnokast {

void Codec<bool>::Read(const Node& node, bool& value, const Reading&) { value = node.Bool(); }
Node Codec<bool>::Write(const bool& value) { return Node::Plain(value ? "true" : "false"); }

void Codec<float>::Read(const Node& node, float& value, const Reading&) {
  value = static_cast<float>(node.Number());
  // A number such as 1e300 fits a double but turns infinite as a float.
  if (!std::isfinite(value)) node.Fail("the number is too large");
}
Node Codec<float>::Write(const float& value) {
  // An infinity or NaN has no written form here, so it becomes the same node as an absent
  // optional.
  return std::isfinite(value) ? Node::Plain(fmt::format("{}", value)) : Node();
}

void Codec<double>::Read(const Node& node, double& value, const Reading&) { value = node.Number(); }
Node Codec<double>::Write(const double& value) {
  return std::isfinite(value) ? Node::Plain(fmt::format("{}", value)) : Node();
}

void Codec<std::string>::Read(const Node& node, std::string& value, const Reading& reading) {
  if (reading.textOnlyQuoted && !node.IsQuoted()) node.Fail("a text must be quoted");
  value = node.Text();
}
Node Codec<std::string>::Write(const std::string& value) { return Node::Quoted(value); }

void Codec<Node>::Read(const Node& node, Node& value, const Reading&) { value = node; }
Node Codec<Node>::Write(const Node& value) { return value; }

void Codec<Color>::Read(const Node& node, Color& value, const Reading&) {
  if (node.IsList()) {
    // Three channels mean an opaque colour. A list of any length but three or four fails inside
    // the Vec4 codec.
    const Vec4 channels = node.Items().size() == 3 ? Vec4(ReadAs<Vec3>(node), 1) : ReadAs<Vec4>(node);
    value = {channels.r, channels.g, channels.b, channels.a};
  } else if (const std::optional<Color> color = Color::FromHex(node.Text())) {
    value = *color;
  } else {
    node.Fail("expected a colour such as \"#D9A441\"");
  }
}
Node Codec<Color>::Write(const Color& value) { return ToNode(Vec4(value.r, value.g, value.b, value.a)); }

void Codec<Quat>::Read(const Node& node, Quat& value, const Reading&) {
  // The Vec3 codec would also accept one number for all axes, so this check insists on a list of
  // three angles.
  ItemsOfLength(node, 3);
  value = Euler(ReadAs<Vec3>(node));
}
Node Codec<Quat>::Write(const Quat& value) { return ToNode(EulerAngles(value)); }

long long ReadEnumerator(const Node& node, std::span<const Enumerator> enumerators, bool flags) {
  long long bits = 0;
  if (flags && node.IsList()) {
    // Each item may be a name or a number, and an empty list gives 0.
    for (const Node& item : node.Items()) bits |= ReadEnumerator(item, enumerators, flags);
    return bits;
  }
  std::string names;
  for (const auto& [name, value] : enumerators) {
    if (node.Text() == name || node.Text() == std::to_string(value)) return value;
    // Gathers the union of all values while searching: for 1, 2 and 4 it ends as 7, the upper
    // limit for a number below.
    bits |= value;
    names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
  }
  // Flags are written as one number, so a combination such as 5, which matches no single
  // enumerator, must be readable too.
  if (flags && node.Text().find_first_not_of("0123456789") == std::string::npos) return node.Integer(0, bits);
  node.Fail(fmt::format("'{}' is none of {}", node.Text(), names));
}

std::span<const Node> ItemsOfLength(const Node& node, size_t length) {
  if (!node.IsList() || node.Items().size() != length) node.Fail(fmt::format("expected a list of {} values", length));
  return node.Items();
}

void FailUnknownField(const Node::Entry& field, std::string_view typeName) {
  field.value.Fail(fmt::format("{} has no field '{}'", typeName, field.key));
}

}  // namespace varnokast
