/*
 * Spreads distinct paths over small buckets, then places one bucket at a time into a table with
 * exactly as many slots as paths. buildPhf rejects duplicates, then draws keys from splitmix and
 * passes each to tryKey until one gives a complete layout. Slots hold indexes into the caller's
 * vector, so a layout only makes sense with that vector in the same order.
 */
#include "packer/phf_builder.hpp"

#include <algorithm>
#include <numeric>
#include <set>

namespace zendrava::packer {

namespace {

constexpr std::size_t kPathsPerPair = 5;

std::uint64_t splitmix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::optional<PhfLayout> tryKey(const std::vector<std::string>& paths, std::uint64_t key) {
  const auto n = static_cast<std::uint32_t>(paths.size());
  // Rounds up so that a remainder still gets a bucket: 11 paths give (11 + 4) / 5 = 3.
  const std::size_t pairs = (paths.size() + kPathsPerPair - 1) / kPathsPerPair;
  std::vector<PhfHashes> hashes;
  hashes.reserve(n);
  for (const std::string& p : paths) hashes.push_back(phfHashes(key, p));

  std::vector<std::vector<std::size_t>> buckets(pairs);
  for (std::size_t i = 0; i < n; ++i) buckets[hashes[i].g % pairs].push_back(i);
  std::vector<std::size_t> order(pairs);
  std::iota(order.begin(), order.end(), 0);
  // Big buckets go first, while the table is still mostly free, because all members of a bucket
  // must fit under one pair. The stable sort keeps equal sizes in index order, so the result is
  // repeatable.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return buckets[a].size() > buckets[b].size(); });

  // SIZE_MAX marks a free slot; a finished layout has none left.
  PhfLayout layout{key, std::vector<Displacement>(pairs, {0, 0}), std::vector<std::size_t>(n, SIZE_MAX)};
  std::vector<std::uint32_t> tried;
  for (std::size_t b : order) {
    const std::vector<std::size_t>& members = buckets[b];
    if (members.empty()) continue;
    bool placed = false;
    for (std::uint32_t d1 = 0; d1 < n && !placed; ++d1) {
      for (std::uint32_t d2 = 0; d2 < n && !placed; ++d2) {
        tried.clear();
        bool fits = true;
        for (std::size_t m : members) {
          // With n = 11, f1 = 4, f2 = 5 and the pair {2, 3}: (3 + 4 * 2 + 5) % 11 = 5.
          const std::uint32_t slot = (d2 + hashes[m].f1 * d1 + hashes[m].f2) % n;
          // The bucket's own slots are not in the layout yet, so members colliding with each other
          // are caught through `tried`.
          if (layout.slots[slot] != SIZE_MAX || std::find(tried.begin(), tried.end(), slot) != tried.end()) {
            fits = false;
            break;
          }
          tried.push_back(slot);
        }
        if (!fits) continue;
        for (std::size_t k = 0; k < members.size(); ++k) layout.slots[tried[k]] = members[k];
        layout.displacements[b] = {d1, d2};
        placed = true;
      }
    }
    if (!placed) return std::nullopt;
  }
  return layout;
}

}  // namespace

Result<PhfLayout> buildPhf(const std::vector<std::string>& paths) {
  // Equal paths hash alike under every key and could never be placed, so they are refused before
  // any search.
  if (std::set<std::string>(paths.begin(), paths.end()).size() != paths.size()) return fail("the paths are not distinct");
  if (paths.empty()) return PhfLayout{};
  std::uint64_t seed = 0x7A656E6472617661ULL;  // fixed, so equal inputs give equal tables
  for (int attempt = 0; attempt < 1000; ++attempt)
    if (std::optional<PhfLayout> layout = tryKey(paths, splitmix(seed))) return std::move(*layout);
  return fail("no perfect-hash table found for the paths");
}

}  // namespace zendrava::packer
