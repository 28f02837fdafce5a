// Bytes from the operating system's random source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zendrava {

// Fills `out` (at most 256 bytes, one request). Returns the system error text, empty on success.
std::string osRandomBytes(std::span<std::uint8_t> out);

}  // namespace zendrava
