/*
 * Turns one finger's frames into notices for the control it pressed, or into dragging a list. The
 * constructor climbs once from the touched object, keeping the nearest element with enabled
 * handlers and the active lists on the way. Each frame, Follow first settles whether the finger
 * scrolls, then feeds the list, then notifies the control. Once a list takes over, the control is
 * cleared and hears nothing more.
 */
#include "platform/ui/pointer/press.h"

#include "platform/input/finger.h"
#include "platform/ui/controls/ui_scroll.h"
#include "platform/ui/layout/frame.h"

namespace varnokast {
namespace {

// Filters afresh on each call, so a handler disabled during a press stops hearing of it.
std::vector<Ref<PointerHandler>> HandlersOf(const UiRect& element) {
  std::vector<Ref<PointerHandler>> handlers = element.GetObject().GetComponents<PointerHandler>();
  std::erase_if(handlers,
                [](const Ref<PointerHandler>& handler) { return !handler.As<Component>()->IsActiveAndEnabled(); });
  return handlers;
}

}  // namespace

Press::Press(const UiRect& touched) {
  for (Ref<SceneObject> object = touched.GetObject(); object; object = object->Parent()) {
    const Ref<UiRect> element = object->GetComponent<UiRect>();
    if (!control && element && IsHandler(*element)) control = element;
    if (const Ref<UiScroll> list = object->GetComponent<UiScroll>(); list && list->IsActiveAndEnabled())
      lists.push_back(list);
  }
}

bool Press::IsHandler(const UiRect& element) { return !HandlersOf(element).empty(); }

void Press::Follow(const Finger& finger) {
  if (!scrolled) BeginScrollingIfMeant(finger);
  if (scrolled) {
    scrolled->Drag(finger.Delta());
    if (finger.wentUp) scrolled->Release();
  }
  if (!control) return;

  const Pointer pointer{finger.position, finger.Delta(), finger.cancelled};
  if (finger.wentDown) Tell(&PointerHandler::OnPointerDown, pointer);
  if (!IsZero(pointer.delta)) {
    Tell(&PointerHandler::OnPointerMove, pointer);
    const bool wasInside = std::exchange(inside, control && UiFrame::Of(*control).Contains(finger.position));
    if (inside != wasInside) Tell(inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit, pointer);
  }
  if (!finger.wentUp) return;
  Tell(&PointerHandler::OnPointerUp, pointer);
  if (inside && !finger.cancelled) Tell(&PointerHandler::OnPointerClick, pointer);
}

void Press::BeginScrollingIfMeant(const Finger& finger) {
  if (!finger.hasMoved) return;
  // Returning here leaves the lists in place, so the question is put again next frame to the
  // handlers enabled then.
  if (control && std::ranges::any_of(HandlersOf(*control), [](const auto& handler) { return handler->KeepsDrag(); }))
    return;
  // The first clear movement decides, so a drag that began across a list never turns into scrolling it.
  for (const Ref<UiScroll>& list : std::exchange(lists, {})) {
    if (!list || !list->Wants(finger.position - finger.startPosition)) continue;
    // The up must go out before the control is cleared, because Tell does nothing without one.
    Tell(&PointerHandler::OnPointerUp, {finger.position, finger.Delta(), true});
    control = nullptr;
    scrolled = list;
    list->Grab();
    return;
  }
}

void Press::Tell(void (PointerHandler::*notice)(const Pointer&), const Pointer& pointer) const {
  if (!control) return;
  for (const Ref<PointerHandler>& handler : HandlersOf(*control)) {
    if (handler) Guarded("a touch", handler.Target(), [&] { (*handler.*notice)(pointer); });
  }
}

}  // namespace varnokast
