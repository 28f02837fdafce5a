/*
 * Fills a buffer from getrandom, looping until every byte is there; an empty buffer succeeds
 * without a call.
 */
#include "core/random.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace zendrava {

Result<void> osRandomBytes(std::span<std::uint8_t> out) {
  if (out.size() > 256) return fail("more than 256 bytes in one request");
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = getrandom(out.data() + done, out.size() - done, 0);
    if (n < 0) {
      // A signal that arrives before any byte is not a failure, so the call is repeated.
      if (errno == EINTR) continue;
      return fail(std::string(std::strerror(errno)) + " (os error " + std::to_string(errno) + ")");
    }
    // Without this a zero count would loop forever.
    if (n == 0) return fail("the random source gave no bytes");
    done += static_cast<std::size_t>(n);
  }
  return {};
}

}  // namespace zendrava
