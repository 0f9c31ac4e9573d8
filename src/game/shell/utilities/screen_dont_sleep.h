/*
 * Sets the screen to stay awake when its object is created; nothing here resets it.
 */
#pragma once

#include "platform/render/screen.h"
#include "platform/scene/component.h"

namespace varnokast {

class ScreenDontSleep : public Component {
  void OnCreate() override { Screen::Current().staysAwake = true; }

  AUTHORED(ScreenDontSleep, Component, ())
};

}  // namespace varnokast
