// Z85, the ZeroMQ base-85 text encoding: 4 bytes → 5 characters.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zendrava {

inline constexpr std::string_view kZ85Alphabet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";

// Nothing when the length is not a multiple of 4.
std::optional<std::string> z85Encode(std::span<const std::uint8_t> bytes);

}  // namespace zendrava
