#pragma once

#include "support/rig.h"

namespace varnokast {

/// Starts a phone on the home scene, served by the rig's `TestServices`, and steps no frame.
Runtime& LaunchGame(Rig& rig, const std::string& name = "phone");
/// Steps until the current runtime's loading screen has given way to the home screen.
void WaitForHome(Rig& rig, std::source_location caller = std::source_location::current());

}  // namespace varnokast
