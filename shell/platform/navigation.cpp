#include "platform/navigation.hpp"

#include <algorithm>
#include <cctype>

#include "core/answer.hpp"

namespace zendrava::platform {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// The app origin itself or anything below it; "zendrava://localhost.example/" is not.
bool onAppOrigin(std::string_view url) {
  if (!startsWithNoCase(url, kOrigin)) return false;
  const std::string_view rest = url.substr(kOrigin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

}  // namespace

std::string originOf(std::string_view url) {
  const std::size_t sep = url.find("://");
  if (sep == std::string_view::npos || sep == 0) return {};
  const std::size_t end = url.find_first_of("/?#", sep + 3);
  return std::string(url.substr(0, end));
}

bool isWebLink(std::string_view url) { return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://"); }

bool mayNavigate(std::string_view url) {
  if (onAppOrigin(url)) return true;
  // A page's own object URLs (the backup download) are of the form blob:zendrava://localhost/<uuid>.
  if (startsWithNoCase(url, "blob:")) return onAppOrigin(url.substr(5));
  return url == "about:blank" || url == "about:srcdoc";
}

}  // namespace zendrava::platform
