// Builds a perfect-hash table whose lookup is the run time's (core/perfect_hash.hpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/perfect_hash.hpp"

namespace zendrava::packer {

struct PhfLayout {
  std::uint64_t key = 0;
  std::vector<Displacement> displacements;
  std::vector<std::size_t> slots;  // slots[s] = index of the path placed in slot s
};

// One displacement pair per five paths. Nothing when the paths are not distinct.
std::optional<PhfLayout> buildPhf(const std::vector<std::string>& paths);

}  // namespace zendrava::packer
