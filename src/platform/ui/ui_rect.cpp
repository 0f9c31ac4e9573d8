#include "platform/ui/ui_rect.h"

#include "platform/ui/layout/frame.h"

namespace varnokast {

UiRect::UiRect() = default;

UiRect::~UiRect() = default;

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
  const std::optional<Vec2> wanted = parent.ToLocal(pixel);
  const std::optional<Vec2> present = parent.ToLocal(ScreenPosition());
  if (wanted && present) at += *wanted - *present;
}

bool UiRect::IsInView() const {
  const UiFrame frame = UiFrame::Of(*this);
  return frame.mapping.InFront() && !frame.mapping.ToScreen(frame.rect).Intersection(frame.clip).Empty();
}

}  // namespace varnokast
