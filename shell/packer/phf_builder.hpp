// Builds a perfect-hash table whose lookup is the run time's (core/perfect_hash.hpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/perfect_hash.hpp"
#include "core/result.hpp"

namespace zendrava::packer {

struct PhfLayout {
  std::uint64_t key = 0;
  std::vector<Displacement> displacements;
  std::vector<std::size_t> slots;  // slots[s] = index of the path placed in slot s
};

// One displacement pair per five paths. An error when the paths are not distinct.
Result<PhfLayout> buildPhf(const std::vector<std::string>& paths);

}  // namespace zendrava::packer
