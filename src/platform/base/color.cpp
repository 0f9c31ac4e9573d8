/*
 * Converts colours between hex text and float channels, a byte of 0 to 255 standing for 0 to 1.
 */
#include "platform/base/color.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/base/math.h"

namespace varnokast {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  // Of eight digits the lowest byte is alpha: "FF000080" gives red with alpha 128 / 255.
  return text.size() == 6 ? Rgb(bits) : Rgb(bits >> 8).WithAlpha((bits & 0xFF) / 255.0f);
}

std::string Color::ToHex() const {
  // Unclamped, a channel of 1.2 would give 306, three digits.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace varnokast
