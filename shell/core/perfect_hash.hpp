// Perfect-hash lookup shared by the packer (which builds the tables) and the run time.
// SipHash-1-3-128 with k0 = 0, k1 = table key; g, f1, f2 from the two halves; one comparison.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/siphash.hpp"

namespace zendrava {

struct Displacement {
  std::uint32_t d1;
  std::uint32_t d2;
};

struct PhfHashes {
  std::uint32_t g, f1, f2;
};

inline PhfHashes phfHashes(std::uint64_t tableKey, std::string_view path) {
  const Hash128 h = siphash13_128(0, tableKey, path);
  return {static_cast<std::uint32_t>(h.first >> 32), static_cast<std::uint32_t>(h.first),
          static_cast<std::uint32_t>(h.second)};
}

// Slot of a key given its hashes; arithmetic wraps in 32 bits on purpose.
inline std::uint32_t phfSlot(const PhfHashes& h, std::span<const Displacement> displacements,
                             std::uint32_t entries) {
  const Displacement& d = displacements[h.g % displacements.size()];
  const std::uint32_t mixed = d.d2 + h.f1 * d.d1 + h.f2;
  return mixed % entries;
}

template <class Entry>
struct PerfectHashTable {
  std::uint64_t key = 0;
  std::span<const Displacement> displacements;
  std::span<const Entry> entries;  // in slot order; Entry has a std::string_view `path`

  const Entry* find(std::string_view path) const {
    if (entries.empty() || displacements.empty()) return nullptr;
    const std::uint32_t slot =
        phfSlot(phfHashes(key, path), displacements, static_cast<std::uint32_t>(entries.size()));
    const Entry& e = entries[slot];
    // Whole-string comparison: a key may hold a decoded NUL.
    return e.path == path ? &e : nullptr;
  }
};

}  // namespace zendrava
