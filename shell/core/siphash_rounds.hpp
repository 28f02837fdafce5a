// The SipHash construction with any number of compression (C) and finalisation (D) rounds,
// in its 64-bit and 128-bit forms. The app uses 1-3-128; tests also run 2-4 against the
// reference vectors to check the construction.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/siphash.hpp"

namespace zendrava {

namespace sip_detail {

// b must lie between 1 and 63; a shift by 64 would be undefined.
constexpr std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct State {
  std::uint64_t v0, v1, v2, v3;
  void round() {
    v0 += v1; v1 = rotl(v1, 13); v1 ^= v0; v0 = rotl(v0, 32);
    v2 += v3; v3 = rotl(v3, 16); v3 ^= v2;
    v0 += v3; v3 = rotl(v3, 21); v3 ^= v0;
    v2 += v1; v1 = rotl(v1, 17); v1 ^= v2; v2 = rotl(v2, 32);
  }
  std::uint64_t sum() const { return v0 ^ v1 ^ v2 ^ v3; }
};

// Builds the word byte by byte, so the result is the same on any host byte order and p needs no
// alignment. Bytes 01 02 followed by six zeros give 0x0201.
inline std::uint64_t readLe64(const unsigned char* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

template <int C, int D, bool Wide>
State absorb(std::uint64_t k0, std::uint64_t k1, std::string_view bytes) {
  State s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
          k1 ^ 0x7465646279746573ULL};
  if constexpr (Wide) s.v1 ^= 0xee;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  const std::size_t whole = n - n % 8;
  for (std::size_t i = 0; i < whole; i += 8) {
    const std::uint64_t m = readLe64(p + i);
    // Each word enters v3 before the rounds and v0 after them; moving either step changes every
    // hash.
    s.v3 ^= m;
    for (int r = 0; r < C; ++r) s.round();
    s.v0 ^= m;
  }
  // The top byte carries the length modulo 256, and the tail of at most seven bytes fills the bits
  // below. For 13 bytes, 13 sits in bits 56 to 63 and bytes 8 to 12 in bits 0 to 39. This word is
  // mixed in even for empty input.
  std::uint64_t last = static_cast<std::uint64_t>(n & 0xff) << 56;
  for (std::size_t i = whole; i < n; ++i) last |= static_cast<std::uint64_t>(p[i]) << (8 * (i - whole));
  s.v3 ^= last;
  for (int r = 0; r < C; ++r) s.round();
  s.v0 ^= last;
  return s;
}

}  // namespace sip_detail

template <int C, int D>
std::uint64_t sipHash64(std::uint64_t k0, std::uint64_t k1, std::string_view bytes) {
  sip_detail::State s = sip_detail::absorb<C, D, false>(k0, k1, bytes);
  s.v2 ^= 0xff;
  for (int r = 0; r < D; ++r) s.round();
  return s.sum();
}

template <int C, int D>
Hash128 sipHash128(std::uint64_t k0, std::uint64_t k1, std::string_view bytes) {
  sip_detail::State s = sip_detail::absorb<C, D, true>(k0, k1, bytes);
  s.v2 ^= 0xee;
  for (int r = 0; r < D; ++r) s.round();
  const std::uint64_t first = s.sum();
  // The second half continues from the state that gave the first, so first must be taken before
  // this line changes it.
  s.v1 ^= 0xdd;
  for (int r = 0; r < D; ++r) s.round();
  return {first, s.sum()};
}

}  // namespace zendrava
