#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class SOTechTreeItem;
class UiRect;

/// The line from a prerequisite's button to its item's, drawn behind both as an elbow: along from the prerequisite to
/// the vertical run, down or up it, and along to the item. The run stands at the fraction of the width that the item
/// keeps for that prerequisite.
class DrawLineConnection : public Component {
 public:
  Ref<UiRect> rectTransform;
  Ref<UiRect> rectTransformInit;  ///< the prerequisite's button
  Ref<UiRect> rectTransformFinish;  ///< the item's
  Ref<UiRect> rectTransformConnectionStart;  ///< the run along from the prerequisite
  Ref<UiRect> rectTransformConnectionVertical;
  Ref<UiRect> rectTransformConnectionEnd;  ///< the run along to the item
  int indexDrawLineConnection = 0;
  float thickness = 6;  ///< points

  void SetupPositions(SOTechTreeItem& item, int index, UiRect& prerequisite, UiRect& button);
  /// Where the vertical run stands, as a share of the width. A line with no width keeps what it had.
  float VerticalFraction() const;

 private:
  void OnLateUpdate() override;

  Ref<SOTechTreeItem> soTechTreeItem;

  AUTHORED(DrawLineConnection, Component,
           (rectTransform, rectTransformConnectionStart, rectTransformConnectionVertical, rectTransformConnectionEnd,
            thickness))
};

}  // namespace varnokast
