// A small HTTP/1.1 server on the loopback address that answers GET and HEAD through
// answerRequest, so browser tests see what the window sees.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/answer.hpp"
#include "core/result.hpp"

namespace zendrava::testserver {

// The app URL for a request target: "/practice?x=1" → "zendrava://localhost/practice?x=1".
std::string appUrlForTarget(std::string_view target);

// The whole HTTP response for one request's head (request line and headers).
std::string respond(const AssetProvider& assets, const SecurityConfig& security, std::string_view requestHead);

// Binds 127.0.0.1:port (0 = any free port), prints "listening on http://127.0.0.1:PORT" and
// serves until killed. Returns only with the error that keeps it from serving.
Error serve(const AssetProvider& assets, const SecurityConfig& security, std::uint16_t port);

}  // namespace zendrava::testserver
