#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class SOTechTreeItem;
class UiRect;

/// The line from a prerequisite's button to its item's, drawn behind both as an elbow inside the box between them:
/// along from the prerequisite to the vertical piece, down or up it, and along to the item. The vertical piece stands
/// at the fraction of the box's width that the item keeps for that prerequisite, and the two corner pieces shown are
/// those that the direction from the prerequisite to the item passes through.
class DrawLineConnection : public Component {
 public:
  Ref<UiRect> rectTransform;
  Ref<UiRect> rectTransformInit;  ///< the prerequisite's button
  Ref<UiRect> rectTransformFinish;  ///< the item's
  Ref<UiRect> rectTransformConnectionUpperLeft;
  Ref<UiRect> rectTransformConnectionUpperRight;
  Ref<UiRect> rectTransformConnectionLowerLeft;
  Ref<UiRect> rectTransformConnectionLowerRight;
  Ref<UiRect> rectTransformConnectionVertical;
  int indexDrawLineConnection = 0;  ///< which prerequisite of the item
  float thickness = 6;  ///< points

  void SetupPositions(SOTechTreeItem& item, int index, UiRect& prerequisite, UiRect& button);

 private:
  void OnLateUpdate() override;

  Ref<SOTechTreeItem> soTechTreeItem;
  float verticalX = 0;  ///< the vertical piece's, from the box's middle

  AUTHORED(DrawLineConnection, Component,
           (rectTransform, rectTransformConnectionUpperLeft, rectTransformConnectionUpperRight,
            rectTransformConnectionLowerLeft, rectTransformConnectionLowerRight, rectTransformConnectionVertical,
            thickness))
};

}  // namespace varnokast
