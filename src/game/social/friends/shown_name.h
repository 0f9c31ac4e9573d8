#pragma once

#include <string>
#include <string_view>

namespace varnokast {

/// A name that came from another player, fit to go into a text with markup: without angle brackets, and cut short.
inline std::string ShownName(std::string_view name, size_t longest = 40) {
  std::string shown;
  for (const char letter : name.substr(0, longest)) {
    if (letter != '<' && letter != '>') shown += letter;
  }
  return shown;
}

}  // namespace varnokast
