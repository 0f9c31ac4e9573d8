/*
 * Converts between UTF-8 bytes and code points. Decoding takes the length from the lead byte,
 * gathers the continuation bytes and then checks the result. Both directions share one table of
 * the smallest code for each length.
 */
#include "platform/ui/text/utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace varnokast {
namespace {

/// By sequence length: anything smaller has a shorter encoding.
constexpr std::array<char32_t, 5> kSmallestCode = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return (static_cast<uint8_t>(byte) & 0xC0) == 0x80; }
bool IsScalarValue(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  for (size_t next = 0; next < text.size();) {
    const auto lead = static_cast<uint8_t>(text[next++]);
    const int length = std::countl_one(lead);
    if (length == 0 || length == 1 || length > 4) {
      codes += length == 0 ? lead : kReplacementCharacter;
      continue;
    }
    // For the bytes E2 82 AC, three leading ones mean length 3, the mask 0x0F leaves 2, and the
    // code becomes 0x20AC.
    char32_t code = lead & (0x7F >> length);
    int read = 1;
    // A byte that does not continue the sequence is left unread, so it starts the next one.
    for (; read < length && next < text.size() && IsContinuation(text[next]); ++read) {
      code = code << 6 | (text[next++] & 0x3F);
    }
    codes += read == length && code >= kSmallestCode[length] && IsScalarValue(code) ? code : kReplacementCharacter;
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    int length = 1;
    while (length < 4 && code >= kSmallestCode[length + 1]) ++length;
    // The cast below keeps the low byte of the marker. For 0xE9 the length is 2, and the bytes are
    // C3 and A9.
    const char32_t marker = length == 1 ? 0 : 0xFF00 >> length;
    bytes += static_cast<char>(marker | code >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest) bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
  }
  return bytes;
}

}  // namespace varnokast
