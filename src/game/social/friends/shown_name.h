#pragma once

#include <string>
#include <string_view>

namespace varnokast {

/// A name that came from another player, fit to go into a text with markup: without angle brackets, and cut short to
/// at most `longest` bytes, between two characters, never inside one.
inline std::string ShownName(std::string_view name, size_t longest = 40) {
  if (name.size() > longest) {
    size_t end = longest;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name = name.substr(0, end);
  }
  std::string shown;
  for (const char letter : name) {
    if (letter != '<' && letter != '>') shown += letter;
  }
  return shown;
}

}  // namespace varnokast
