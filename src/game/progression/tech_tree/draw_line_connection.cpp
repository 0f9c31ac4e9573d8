#include "game/progression/tech_tree/draw_line_connection.h"

#include "game/progression/tech_tree/so_tech_tree_item.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {

void DrawLineConnection::SetupPositions(SOTechTreeItem& item, int index, UiRect& prerequisite, UiRect& button) {
  soTechTreeItem = item;
  indexDrawLineConnection = index;
  rectTransformInit = prerequisite;
  rectTransformFinish = button;
  const float width = std::abs(button.at.x - prerequisite.at.x);
  verticalX = width * (item.positionXVerticalConection.at(index) - 0.5f);
  OnLateUpdate();
}

void DrawLineConnection::OnLateUpdate() {
  if (!rectTransformInit || !rectTransformFinish) return;
  const Vec2 from = rectTransformInit->at;
  const Vec2 to = rectTransformFinish->at;
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const Vec2 size(std::abs(dx), std::abs(dy));
  rectTransform->at = (from + to) * 0.5f;
  rectTransform->SetSize(size + Vec2(thickness));

  // Down to the right or up to the left passes the upper left and the lower right corners; the other two ways, the
  // upper right and the lower left.
  const bool falling = (dy < 0 && dx > 0) || (dy >= 0 && dx < 0);
  const bool rising = (dy < 0 && dx < 0) || (dy >= 0 && dx > 0);
  rectTransformConnectionUpperLeft->GetObject().SetActive(falling);
  rectTransformConnectionLowerRight->GetObject().SetActive(falling);
  rectTransformConnectionUpperRight->GetObject().SetActive(rising);
  rectTransformConnectionLowerLeft->GetObject().SetActive(rising);

  // A line with no width has no fraction to tell: the item keeps the one it had.
  float fraction = 0.5f;
  if (size.x > 0) {
    fraction = Clamp01((verticalX + size.x * 0.5f) / size.x);
    soTechTreeItem->positionXVerticalConection.at(indexDrawLineConnection) = fraction;
  }
  // Measured from the box's lower left corner, in points.
  const float run = size.x * fraction;
  const auto place = [&](UiRect& piece, Vec2 low, Vec2 high) {
    piece.at = low;
    piece.SetSize(high - low + Vec2(thickness));
  };
  place(*rectTransformConnectionUpperLeft, {0, size.y}, {run, size.y});
  place(*rectTransformConnectionLowerLeft, {0, 0}, {run, 0});
  place(*rectTransformConnectionUpperRight, {run, size.y}, {size.x, size.y});
  place(*rectTransformConnectionLowerRight, {run, 0}, {size.x, 0});
  place(*rectTransformConnectionVertical, {run, 0}, {run, size.y});
}

}  // namespace varnokast
