// UTF-8 repair: every byte sequence that is not valid UTF-8 becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace zendrava {

// Replaces each maximal invalid subpart with U+FFFD (as browsers decode).
std::string toValidUtf8(std::string_view bytes);

}  // namespace zendrava
