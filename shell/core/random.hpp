// Bytes from the operating system's random source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/result.hpp"

namespace zendrava {

// Fills `out` (at most 256 bytes, one request); the error is the system's.
Result<void> osRandomBytes(std::span<std::uint8_t> out);

}  // namespace zendrava
