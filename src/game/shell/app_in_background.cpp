/*
 * Works as a stopwatch driven by focus: losing it zeroes and starts the count, updates add to it,
 * and regaining it stops the count but keeps the total readable.
 */
#include "game/shell/app_in_background.h"

namespace varnokast {

void AppInBackground::OnKept() { Runtime::Current().onFocusChanged.Add({this, &AppInBackground::OnFocusChanged}); }

void AppInBackground::OnUpdate() {
  if (countTimeInBackground) actualTimeInBackground += Time::Delta();
}

void AppInBackground::OnFocusChanged(bool focused) {
  countTimeInBackground = !focused;
  if (focused) {
    Log("Application get out background mode");
  } else {
    actualTimeInBackground = 0;
    Log("Application get in background mode");
  }
}

}  // namespace varnokast
