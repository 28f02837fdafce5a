// Z85, the ZeroMQ base-85 text encoding: 4 bytes → 5 characters.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/result.hpp"

namespace zendrava {

inline constexpr std::string_view kZ85Alphabet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";

// An error when the length is not a multiple of 4.
Result<std::string> z85Encode(std::span<const std::uint8_t> bytes);

}  // namespace zendrava
