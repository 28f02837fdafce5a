// SipHash-1-3 with 128-bit output (one compression round, three finalisation rounds).
#pragma once

#include <cstdint>
#include <string_view>

namespace zendrava {

struct Hash128 {
  std::uint64_t first;   // the first 64-bit half of the output
  std::uint64_t second;  // the second half
  bool operator==(const Hash128&) const = default;
};

Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::string_view bytes);

}  // namespace zendrava
