#pragma once

#include <string>
#include <string_view>

#include "platform/online/trust/crypto.h"

namespace varnokast {

/// What proves this profile's identity for one purpose, as games proved it before the services had an id: it is tied to
/// the exact text of `servicesUrl`. It derives from a random secret that is made on first use and kept beside the
/// preferences, where wiping those does not touch it. Each address gets different proofs, so that no server can pose as
/// the player at another. Never log it.
std::string DeviceProof(std::string_view purpose);

/// What proves this profile's identity for one purpose at the services of that id, however they are reached: other
/// services get other proofs. From the same secret, and never to be logged either.
std::string DeviceProofAt(std::string_view purpose, std::string_view servicesId);

/// This profile's key for the services of that id, however they are reached. It derives from the same secret, and a
/// server only ever sees what it signs: a challenge of its own, which is good for a minute and at no other services.
SigningKey DeviceKey(std::string_view servicesId);

}  // namespace varnokast
