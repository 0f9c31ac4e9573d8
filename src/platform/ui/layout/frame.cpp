/*
 * Works out where an element lies on the screen and what it inherits, one level at a time. A
 * canvas gives the first frame, and `OfChild` derives each further one from its parent's frame and
 * the box that `ArrangeChildren` gave it. `Walk` does this downwards for a whole tree, while `Of`
 * climbs to the top first and comes back down to a single element. Tint, touch flags and clip
 * gather on the way, so `TakeLook` has to run once for each level, after `element` is set.
 */
#include "platform/ui/layout/frame.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_group.h"

namespace varnokast {
namespace {

// Puts the origin at the pivot, so that turning and scaling happen about it. A size of 100 by 40
// with the default pivot spans -50 to 50 and -20 to 20.
Rect AroundPivot(const UiRect& element, Vec2 size) {
  const Vec2 pivot = element.pivot.value_or(Vec2(0.5f));
  return {-pivot * size, (1.0f - pivot) * size};
}

ScreenMapping MappingInWorld(const UiCanvas& canvas) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return ScreenMapping(glm::mat3(0));
  const SceneObject& object = canvas.GetObject();
  const Quat rotation = (canvas.facesCamera ? camera->GetObject() : object).Rotation();
  const Mat4 toClip =
      camera->ViewProjection() * Compose(object.Position(), rotation, object.WorldScale() * canvas.metresPerPoint);
  // Takes clip space from -w..w to 0..w times the pixel size, leaving the division by w for later.
  // With x = 0, w = 2 and 800 pixels this gives 800, which divided by 2 is the middle, 400.
  const auto toPixels = [&](Vec4 clip) { return Vec3((Vec2(clip) + clip.w) / 2.0f * camera->PixelSize(), clip.w); };
  // The z column is dropped because the points of a canvas all lie in its plane, at z = 0.
  return ScreenMapping(glm::mat3(toPixels(toClip[0]), toPixels(toClip[1]), toPixels(toClip[3])));
}

}  // namespace

UiFrame UiFrame::Of(const UiRect& element) {
  if (const auto* canvas = dynamic_cast<const UiCanvas*>(&element)) return OfCanvas(*canvas);
  const LayoutMemo kept;
  const Ref<SceneObject> above = element.GetObject().Parent();
  const Ref<UiRect> parent = above ? above->GetComponent<UiRect>() : nullptr;
  if (!parent) return {.element = &element, .rect = AroundPivot(element, PreferredSize(element))};

  const UiFrame frame = Of(*parent);
  // The whole row of siblings is arranged because a layout places each by the others. Passing the
  // element along gets it listed even if it is inactive, which the search below relies on.
  const std::vector<PlacedElement> siblings = ArrangeChildren(*parent, frame.rect, &element);
  return frame.OfChild(*std::ranges::find(siblings, &element, &PlacedElement::element));
}

UiFrame UiFrame::OfCanvas(const UiCanvas& canvas) {
  const Vec2 screen = Screen::Current().size;
  UiFrame frame{.element = &canvas, .clip = {{}, screen}, .takesTouches = canvas.takesTouches};
  // Groups above a canvas can only forbid its controls; their alpha and touch setting do not reach
  // it. A group on the canvas itself counts in full through `TakeLook`.
  for (Ref<SceneObject> object = canvas.GetObject().Parent(); object; object = object->Parent()) {
    if (const Ref<UiGroup> group = object->GetComponent<UiGroup>(); group && group->IsEnabled())
      frame.interactable = frame.interactable && group->interactable;
  }
  if (canvas.inWorld) {
    frame.rect = AroundPivot(canvas, PreferredSize(canvas));
    frame.mapping = MappingInWorld(canvas);
    // In steps, so that a moving camera does not have every glyph drawn anew in each frame.
    const float seen = frame.mapping.InFront() ? std::clamp(frame.mapping.PixelsPerPoint(), 0.25f, 4.0f) : 1;
    // Rounds up to the next half power of two: 1.5 becomes 2, and 1.2 becomes about 1.41.
    frame.pixelsPerPoint = std::exp2(std::ceil(std::log2(seen) * 2) / 2);
  } else {
    // The smaller ratio keeps the whole design size visible; the other axis gets extra points,
    // since the rect covers the full screen.
    frame.pixelsPerPoint = std::min(screen.x / UiCanvas::kDesignSize.x, screen.y / UiCanvas::kDesignSize.y);
    frame.rect = {-screen / frame.pixelsPerPoint / 2.0f, screen / frame.pixelsPerPoint / 2.0f};
    frame.mapping = ScreenMapping().Nested(screen / 2.0f, 0, Vec2(frame.pixelsPerPoint));
  }
  frame.TakeLook();
  return frame;
}

UiFrame UiFrame::OfChild(const PlacedElement& child) const {
  const SceneObject& object = child.element->GetObject();
  UiFrame frame = *this;
  frame.element = child.element;
  frame.rect = AroundPivot(*child.element, child.box.Size());
  const float turn = object.LocalRotation() == Quat() ? 0 : EulerAngles(object.LocalRotation()).z;
  // Subtracting `rect.min` leads from the box's corner to its pivot: a corner at (150, 80) with a
  // centred size of 50 by 20 gives (175, 90). The object's own position is added to what the
  // layout chose.
  frame.mapping =
      mapping.Nested(child.box.min - frame.rect.min + Vec2(object.LocalPosition()), turn, Vec2(object.LocalScale()));
  // `element` is still the parent here, so an element's clipping applies to its descendants and
  // not to itself.
  if (element->clips) {
    // On whole pixels, as the element itself is drawn: otherwise a line of it shows past the children that cover it.
    const Rect seen = mapping.ToScreen(rect);
    frame.clip = clip.Intersection({glm::floor(seen.min + 0.5f), glm::floor(seen.max + 0.5f)});
  }
  frame.TakeLook();
  return frame;
}

void UiFrame::TakeLook() {
  // A disabled group changes nothing. Alphas multiply, so 0.5 within 0.5 gives 0.25, and a flag
  // once false stays false further down.
  if (const UiGroup* group = element->Parts().group; group && group->IsEnabled()) {
    tint.a *= Clamp01(group->alpha);
    takesTouches = takesTouches && group->takesTouches;
    interactable = interactable && group->interactable;
  }
}

bool UiFrame::Contains(Vec2 pixel) const {
  const std::optional<Vec2> point = clip.Contains(pixel) ? mapping.ToLocal(pixel) : std::nullopt;
  return point && rect.Contains(*point);
}

void UiFrame::Walk(const std::function<void(UiFrame&)>& visit) {
  if (!mapping.InFront()) return;
  // Visited before its children are derived, so that they inherit the visitor's changes and are
  // drawn over it.
  visit(*this);
  for (const PlacedElement& child : ArrangeChildren(*element, rect)) OfChild(child).Walk(visit);
}

}  // namespace varnokast
