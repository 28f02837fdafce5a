// JSON text written by the application (the bootstrap's literals, the IPC bridge's answers).
#pragma once

#include <string>
#include <string_view>

namespace zendrava {

// `text` as a JSON string: quotes, backslashes and control characters escaped; bytes that are
// not valid UTF-8 become U+FFFD, so the result is always valid JSON.
std::string jsonString(std::string_view text);

}  // namespace zendrava
