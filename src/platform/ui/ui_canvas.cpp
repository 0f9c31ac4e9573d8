/*
 * Canvases are in the interface's set only while they are enabled.
 */
#include "platform/ui/ui_canvas.h"

#include "platform/ui/interface.h"

namespace varnokast {

void UiCanvas::OnEnable() { Interface::Current().canvases.insert(this); }

void UiCanvas::OnDisable() { Interface::Current().canvases.erase(this); }

}  // namespace varnokast
