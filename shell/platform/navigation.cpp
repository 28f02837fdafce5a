/*
 * Sorts a URL into load, download or refuse by testing it first as an app page, then as a blob of
 * the app, with refusal as the fallthrough. The helpers work on the URL text alone and keep no
 * state.
 */
#include "platform/navigation.hpp"

#include <algorithm>
#include <cctype>

#include "core/origin.hpp"

namespace zendrava::platform {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // The casts matter because tolower is undefined for negative char values.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::string originOf(std::string_view url) {
  const std::size_t sep = url.find("://");
  if (sep == std::string_view::npos || sep == 0) return {};
  // Searching past "://" keeps those slashes from ending the origin; without a later delimiter,
  // substr takes the whole text.
  const std::size_t end = url.find_first_of("/?#", sep + 3);
  return std::string(url.substr(0, end));
}

bool isWebLink(std::string_view url) { return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://"); }

Navigation navigationFor(std::string_view url) {
  if (onAppOrigin(url)) return Navigation::Load;
  // A page's own object URLs are of the form blob:zendrava://localhost/<uuid>.
  if (startsWithNoCase(url, "blob:") && onAppOrigin(url.substr(5))) return Navigation::Download;
  return Navigation::Refuse;
}

}  // namespace zendrava::platform
