#pragma once

#include <string>
#include <string_view>

namespace varnokast {

/// What proves this profile's identity for one purpose. It derives from a random secret that is made on first use and
/// kept beside the preferences, where wiping those does not touch it. Each services address gets different proofs, so
/// that no server can pose as the player at another. Never log it.
std::string DeviceProof(std::string_view purpose);

}  // namespace varnokast
