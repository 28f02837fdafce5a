/*
 * Encodes each group of four bytes as a big-endian number written in five base-85 digits; empty
 * input gives empty text.
 */
#include "core/z85.hpp"

namespace zendrava {

Result<std::string> z85Encode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() % 4 != 0) return fail("Z85 takes whole groups of 4 bytes, not " + std::to_string(bytes.size()));
  std::string out;
  out.reserve(bytes.size() / 4 * 5);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    std::uint32_t word = (std::uint32_t{bytes[i]} << 24) | (std::uint32_t{bytes[i + 1]} << 16) |
                         (std::uint32_t{bytes[i + 2]} << 8) | bytes[i + 3];
    char digits[5];
    // Remainders come lowest digit first, so the group is filled from its end: word 86 gives
    // "00011". Five digits suffice because 85^5 exceeds 2^32.
    for (int d = 4; d >= 0; --d) {
      digits[d] = kZ85Alphabet[word % 85];
      word /= 85;
    }
    out.append(digits, 5);
  }
  return out;
}

}  // namespace zendrava
