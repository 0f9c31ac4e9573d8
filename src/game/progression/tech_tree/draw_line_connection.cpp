#include "game/progression/tech_tree/draw_line_connection.h"

#include "game/progression/tech_tree/so_tech_tree_item.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {

void DrawLineConnection::SetupPositions(SOTechTreeItem& item, int index, UiRect& prerequisite, UiRect& button) {
  soTechTreeItem = item;
  indexDrawLineConnection = index;
  rectTransformInit = prerequisite;
  rectTransformFinish = button;
  OnLateUpdate();
}

float DrawLineConnection::VerticalFraction() const {
  const std::vector<float>& fractions = soTechTreeItem->positionXVerticalConection;
  return indexDrawLineConnection < std::ssize(fractions) ? Clamp01(fractions[indexDrawLineConnection]) : 0.5f;
}

void DrawLineConnection::OnLateUpdate() {
  if (!rectTransformInit || !rectTransformFinish) return;
  const Vec2 from = rectTransformInit->at;
  const Vec2 to = rectTransformFinish->at;
  const Vec2 low = glm::min(from, to);
  const Vec2 size = glm::abs(to - from);
  rectTransform->at = (from + to) * 0.5f;
  rectTransform->SetSize(size + Vec2(thickness));
  // Measured from the line's left: the prerequisite's end, the run and the item's end.
  const float run = size.x * (from.x <= to.x ? VerticalFraction() : 1 - VerticalFraction());
  const auto place = [&](UiRect& piece, Vec2 a, Vec2 b) {
    const Vec2 least = glm::min(a, b) - low;
    piece.at = least;
    piece.SetSize(glm::abs(b - a) + Vec2(thickness));
  };
  const float runX = low.x + run;
  place(*rectTransformConnectionStart, from, {runX, from.y});
  place(*rectTransformConnectionVertical, {runX, from.y}, {runX, to.y});
  place(*rectTransformConnectionEnd, {runX, to.y}, to);
}

}  // namespace varnokast
