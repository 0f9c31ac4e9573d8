#pragma once

#include "platform/base/geometry.h"
#include "platform/render/shapes/shapes.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_color.h"

namespace varnokast {

class ScriptableValueBool;
class UiImage;
class UiToggle;
struct Finger;

/// The toggle of the drag-box mode, which holds the camera still for one drag.
class ToggleSelectDrag : public Component {
 public:
  static inline Published<ToggleSelectDrag> Instance;

  void OnSelectDragEnabled();
  void DisableSelectDrag();
  void ChangeImageColor();

 private:
  void OnCreate() override;
  Sequence CouActivate();

  UiColor colorIconSelectDragActivated;
  UiColor colorIconSelectDragDisabled;
  Ref<UiImage> imageIconSelectDrag;
  Ref<UiToggle> toggleSelecDragActivated;
  Ref<ScriptableValueBool> svSelectDragActivated;

  AUTHORED(ToggleSelectDrag, Component,
           (colorIconSelectDragActivated, colorIconSelectDragDisabled, imageIconSelectDrag, toggleSelecDragActivated,
            svSelectDragActivated, OnSelectDragEnabled, DisableSelectDrag, ChangeImageColor))
};

/// In the drag-box mode, draws the box that a finger drags, and on release selects the own units that touch the ground
/// under it.
class MechanicSelectDrag : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnFingerDown(const Finger& finger);
  void OnFingerUpdate(const Finger& finger);
  void OnFingerUp(const Finger& finger);
  void SelectUnitsUnderBox() const;

  Ref<ScriptableValueBool> svSelectDragActivated;
  Pen pen;  ///< on a plane one metre in front of the camera
  std::optional<int64_t> draggingFinger;
  Vec2 initPositionScreenDrag;
  Vec2 endPositionScreenDrag;

  AUTHORED(MechanicSelectDrag, Component, (svSelectDragActivated, pen))
};

/// 0 inside it. The triangle may have no area.
float DistancePointToTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c);

}  // namespace varnokast
