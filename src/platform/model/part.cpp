/*
 * Reads a part from one flat node that mixes the part's own fields with those of its shape. Fields
 * the part does not claim are gathered and handed to the shape's reader, and the finished shape is
 * then checked for contradictions.
 */
#include "platform/model/part.h"

namespace varnokast {
namespace {

void CheckShape(const Shape& shape, const Node& node) {
  // Zero forms pass, since a part may just use a piece or group others.
  const int forms = shape.box.has_value() + shape.ball.has_value() + shape.patch.has_value() + !shape.lathe.empty() +
                    !shape.tube.empty() + !shape.plate.empty();
  if (forms > 1) node.Fail("a part has one shape at most");
  if (shape.lathe.size() == 1 || shape.tube.size() == 1) node.Fail("a lathe or a tube needs two points");
  if (!shape.plate.empty() && shape.plate.size() < 3) node.Fail("a plate needs three points");
  // 0 passes because it stands for the usual number of the form.
  if (shape.sides != 0 && (shape.sides < 3 || shape.sides > 64)) node.Fail("a shape has 3 to 64 sides");
}

}  // namespace

void Codec<Part>::Read(const Node& node, Part& part, const Reading& reading) {
  part.source = node;
  std::vector<Node::Entry> shapeFields;
  for (const Node::Entry& field : node.Entries()) {
    const auto take = [&](std::string_view name, auto& value) {
      if (field.key == name) varnokast::Read(field.value, value, reading);
      return field.key == name;
    };
    // A lone word is short for a list of one; a real list falls through to the chain below.
    if (field.key == "color" && field.value.IsScalar()) {
      part.color = {field.value.Text()};
      continue;
    }
    // The chain stops at the first name that matches, so a field is read once at most.
    const bool taken = take("use", part.use) || take("parts", part.parts) || take("at", part.at) ||
                       take("turn", part.turn) || take("scale", part.scale) || take("joint", part.joint) ||
                       take("color", part.color) || take("stripes", part.stripes) || take("paint", part.paint) ||
                       take("mirror", part.mirror) || take("repeat", part.repeat) || take("step", part.step) ||
                       take("spin", part.spin) || take("from", part.from) || take("until", part.until) ||
                       take("cutAbove", part.cutAbove);
    if (!taken) shapeFields.push_back(field);
  }
  // The new map carries the place of the original node along.
  varnokast::Read(Node::Map(std::move(shapeFields), node.Where()), part.shape, reading);
  CheckShape(part.shape, node);
}

}  // namespace varnokast
