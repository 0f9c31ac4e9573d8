#pragma once

#include <string>
#include <string_view>

namespace varnokast {

/// Throws a Refusal, worded for the player, unless the name has 5 to 20 letters, digits, '_', '-' or '.'.
void RequireValidName(std::string_view name);

/// A valid name for a player who has not chosen one.
std::string MakeUpName();

}  // namespace varnokast
