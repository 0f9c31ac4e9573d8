/*
 * Evaluates keyed curves and gradients at a time, and reads both from content nodes. Evaluation
 * finds the two keys around the time by binary search, so reading refuses keys that are out of
 * order.
 */
#include "platform/base/curve.h"

namespace varnokast {
namespace {

/// The keys on both sides of a time; the same key twice beyond either end.
template <class Key>
std::pair<const Key&, const Key&> KeysAround(const std::vector<Key>& keys, float time) {
  // Finds the first key later than `time`, so the key before it is at or before `time` and the two
  // can never share a time. Where several keys do share one, the last of them starts the next
  // segment, which makes a step. `keys` must not be empty.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return {next == keys.begin() ? *next : next[-1], next == keys.end() ? keys.back() : *next};
}

template <class Key>
void RequireOrder(const Node& node, const std::vector<Key>& keys) {
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) node.Fail("the keys are not in order of time");
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto [from, to] = KeysAround(keys, time);
  // The same key twice means a time outside the keys, or a single key. Returning here also keeps
  // `span` above zero for the division below.
  if (&from == &to) return from.value;

  // A cubic Hermite segment, which is the straight line when neither end has a slope of its own.
  const float span = to.time - from.time;
  const float rise = to.value - from.value;
  // A bend is how far the slope, followed over the whole span, would miss the other key. With
  // slopes of 0 from 0 to 1 both bends are -1, so a progress of 0.25 gives 0.25 + 0.1875 * (-0.75
  // + 0.25) = 0.15625.
  const float startBend = from.slope ? *from.slope * span - rise : 0;
  const float endBend = to.slope ? *to.slope * span - rise : 0;
  const float progress = (time - from.time) / span;
  const float rest = 1 - progress;
  return from.value + rise * progress + progress * rest * (startBend * rest - endBend * progress);
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  const auto [from, to] = KeysAround(keys, time);
  return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

void Codec<Curve>::Read(const Node& node, Curve& curve, const Reading&) {
  if (node.IsScalar()) {
    struct Shape {
      std::string_view name;
      float startSlope, endSlope;
    };
    constexpr Shape kShapes[] = {
        {"linear", 1, 1}, {"smooth", 0, 0}, {"ease_in", 0, 2}, {"ease_out", 2, 0}, {"overshoot", 4.7f, 0}};
    const Shape* shape = std::ranges::find(kShapes, node.Text(), &Shape::name);
    // A scalar that names no shape is read as a number and becomes one key at time 0, which holds
    // at every time.
    curve = shape == std::end(kShapes) ? Curve::Constant(ReadAs<float>(node))
                                       : Curve{{{0, 0, shape->startSlope}, {1, 1, shape->endSlope}}};
    return;
  }
  curve.keys.clear();
  for (const Node& item : node.Items()) {
    const auto numbers = ReadAs<std::vector<float>>(item);
    if (numbers.size() != 2 && numbers.size() != 3) item.Fail("expected [time, value] or [time, value, slope]");
    curve.keys.push_back({numbers[0], numbers[1], numbers.size() == 3 ? std::optional(numbers[2]) : std::nullopt});
  }
  // Equal times pass, so content can write a step as two keys at one time.
  RequireOrder(node, curve.keys);
}

void Codec<Gradient>::Read(const Node& node, Gradient& gradient, const Reading&) {
  gradient.keys.clear();
  if (node.IsScalar()) {
    gradient.keys.push_back({0, ReadAs<Color>(node)});
    return;
  }
  for (const Node& item : node.Items()) {
    const std::span<const Node> key = ItemsOfLength(item, 2);
    gradient.keys.push_back({ReadAs<float>(key[0]), ReadAs<Color>(key[1])});
  }
  RequireOrder(node, gradient.keys);
}

}  // namespace varnokast
