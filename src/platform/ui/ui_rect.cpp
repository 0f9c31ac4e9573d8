/*
 * Answers questions about an element's place by asking `UiFrame` for its frame afresh and mapping
 * between its points and the screen's pixels. Only the list of neighbouring components is kept
 * between calls, and it is checked against the object at each use.
 */
#include "platform/ui/ui_rect.h"

#include "platform/ui/controls/ui_control.h"
#include "platform/ui/layout/frame.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_layout.h"

namespace varnokast {

UiRect::UiRect() = default;

UiRect::~UiRect() = default;

const UiParts& UiRect::Parts() const {
  const std::span<Component* const> now = GetObject().Components();
  UiParts& known = parts;
  // Compares identity and order, so adding, removing, replacing or reordering a component rebuilds
  // the whole list. The raw pointers in `known` are handed out only after this check has passed or
  // they have been collected anew.
  if (std::ranges::equal(known.of, now, [](const Ref<Component>& was, const Component* is) { return was == is; }))
    return known;
  known = {};
  for (Component* component : now) {
    known.of.emplace_back(component);
    if (auto* group = dynamic_cast<UiGroup*>(component); group && !known.group) known.group = group;
    if (auto* control = dynamic_cast<UiControl*>(component); control && !known.control) known.control = control;
    if (auto* layout = dynamic_cast<UiLayout*>(component); layout && !known.layout) known.layout = layout;
    if (auto* graphic = dynamic_cast<UiGraphic*>(component)) known.graphics.push_back(graphic);
  }
  return known;
}

void UiRect::SetSize(Vec2 size) {
  width = size.x;
  height = size.y;
}

Rect UiRect::LocalRect() const { return UiFrame::Of(*this).rect; }

ScreenMapping UiRect::Mapping() const { return UiFrame::Of(*this).mapping; }

Rect UiRect::ScreenRect() const {
  const UiFrame frame = UiFrame::Of(*this);
  return frame.mapping.ToScreen(frame.rect);
}

void UiRect::SetScreenPosition(Vec2 pixel) {
  const ScreenMapping parent = GetObject().Parent()->GetComponent<UiRect>()->Mapping();
  // Both pixels are taken into the parent's points, and `at` moves by the difference, which leaves
  // anchor and pivot out of the sum. If the pivot is at (10, 0) and the pixel at (25, 5), `at`
  // grows by (15, 5). When either has no local point, nothing moves.
  const std::optional<Vec2> wanted = parent.ToLocal(pixel);
  const std::optional<Vec2> present = parent.ToLocal(ScreenPosition());
  if (wanted && present) at += *wanted - *present;
}

bool UiRect::IsInView() const {
  const UiFrame frame = UiFrame::Of(*this);
  return frame.mapping.InFront() && !frame.mapping.ToScreen(frame.rect).Intersection(frame.clip).Empty();
}

}  // namespace varnokast
