#pragma once

#include <string>
#include <string_view>

namespace varnokast {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Each malformed sequence becomes one `kReplacementCharacter`.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace varnokast
