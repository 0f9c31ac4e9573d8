#pragma once

#include "platform/scene/component.h"
#include "platform/ui/layout/measures.h"

namespace varnokast {

enum class UiFlow { Row, Column, Grid };
DESCRIBE_ENUM(UiFlow, Row, Column, Grid)

/// Places the active children of its element in order, from the left or from the top.
class UiLayout : public Component {
 public:
  UiFlow flow = UiFlow::Row;
  Vec2 spacing{8};
  UiSides padding;
  /// Where the children gather when there is room to spare. `Stretch` spreads them out.
  UiAlign along = UiAlign::Center;
  /// Where each sits across a row or column.
  UiAlign across = UiAlign::Center;
  /// Of a grid, whose cells are all as large as its largest child. With 0, as many as its width allows.
  int columns = 0;

  AUTHORED(UiLayout, Component, (flow, spacing, padding, along, across, columns))
};

}  // namespace varnokast
