/*
 * Instantiates the shared template with one compression and three finalisation rounds.
 */
#include "core/siphash.hpp"

#include "core/siphash_rounds.hpp"

namespace zendrava {

Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::string_view bytes) {
  return sipHash128<1, 3>(k0, k1, bytes);
}

}  // namespace zendrava
