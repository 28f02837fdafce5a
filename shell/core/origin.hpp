// The application's origin, and the one rule for whether an address is on it: navigation,
// answering requests and the IPC bridge all ask here.
#pragma once

#include <optional>
#include <string_view>

namespace zendrava {

inline constexpr std::string_view kScheme = "zendrava";
inline constexpr std::string_view kOrigin = "zendrava://localhost";

// What follows the app origin in `url` ("/practice?x=1", "#top", "" for the origin alone), or
// nothing when `url` is on another origin. The scheme is compared without case, as every URL
// parser lowers it. The host is compared exactly: for a scheme of its own the web view keeps
// the host as written, so "zendrava://LOCALHOST" is another origin, with storage of its own.
// The origin must end where the authority ends ("zendrava://localhost.evil/" is another host,
// "zendrava://localhost:8080/" another port).
std::optional<std::string_view> afterAppOrigin(std::string_view url);

// Whether `url` is on the app origin.
inline bool onAppOrigin(std::string_view url) { return afterAppOrigin(url).has_value(); }

// Whether `origin` ("scheme://host[:port]") is the app origin itself.
inline bool isAppOrigin(std::string_view origin) {
  const std::optional<std::string_view> rest = afterAppOrigin(origin);
  return rest && rest->empty();
}

}  // namespace zendrava
