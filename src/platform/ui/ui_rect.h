#pragma once

#include "platform/scene/component.h"
#include "platform/ui/layout/measures.h"
#include "platform/ui/screen_mapping.h"

namespace varnokast {

struct LayoutKnown;
class UiControl;
class UiGraphic;
class UiGroup;
class UiLayout;

/// The components beside an element that the interface reads at every frame: the first of each kind, and all of its
/// graphics in order.
struct UiParts {
  UiGroup* group = nullptr;
  UiControl* control = nullptr;
  UiLayout* layout = nullptr;
  std::vector<UiGraphic*> graphics;

  /// The object's components when they were found. A component destroyed since reads as empty, so the list cannot
  /// match again even if another comes to its address.
  std::vector<Ref<Component>> of;
};

/// Makes its object an element of the interface. Lengths are points, with Y up.
///
/// Nothing of the layout is stored: it is worked out whenever it is drawn, touched or asked for, so a change shows at
/// once and there is nothing to rebuild. The object's own local position, turn about Z and scale come on top of it,
/// which lets a tween shake or punch an element without disturbing its neighbours.
class UiRect : public Component {
 public:
  UiAnchor anchor = UiAnchor::Center;
  /// From the anchor. Inside a `UiLayout`, from the place that the layout gives it.
  Vec2 at;
  /// The point of it, as fractions, that sits at the anchor and that it turns about. Without one it sits by the point
  /// that matches its anchor and turns about its centre.
  std::optional<Vec2> pivot;
  /// A point of the parent, as fractions, to use in place of the anchor's.
  std::optional<Vec2> spot;
  UiLength width;
  UiLength height;
  Vec2 minSize;
  Vec2 maxSize{kInfinity};
  /// Kept clear of the parent's sides, or of its neighbours in a layout.
  UiSides margin;

  /// Its share of the room that is left over, or lacking, along a row or column.
  float grow = 0;
  /// Keeps to its anchor although its parent has a layout.
  bool floating = false;
  /// Hides whatever of its children lies outside it, from sight and from touch.
  bool clips = false;
  /// Keeps touches from what is behind it. An object with a `PointerHandler` always does.
  bool blocksTouch = false;

  UiRect();
  ~UiRect() override;

  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size);
  /// Around its pivot.
  Rect LocalRect() const;
  /// From its own points to pixels and back.
  ScreenMapping Mapping() const;

  Rect ScreenRect() const;
  /// Of its pivot, in pixels.
  Vec2 ScreenPosition() const { return Mapping().ToScreen(Vec2()); }
  /// Changes `at` so that its pivot lies on that pixel.
  void SetScreenPosition(Vec2 pixel);
  /// Whether some of it is within the screen and within all that clips it.
  bool IsInView() const;

  /// Found again only when its object's components have changed since the last time.
  const UiParts& Parts() const;

  /// What the layout worked out for it while a `LayoutMemo` lived, and is worked out anew under the next one.
  mutable std::unique_ptr<LayoutKnown> measured;

 private:
  mutable UiParts parts;

  AUTHORED(UiRect, Component,
           (anchor, at, pivot, spot, width, height, minSize, maxSize, margin, grow, floating, clips, blocksTouch))
};

}  // namespace varnokast
