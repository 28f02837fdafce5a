// From a request URL to the file path the lookup uses.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zendrava {

// Decodes %XX escapes (a "%" without two hex digits stays as it is), then repairs UTF-8.
std::string percentDecode(std::string_view text);

// The URL's path as the lookup sees it: cut at "?" or "#", the app origin removed (a URL of
// any other origin, by the rule of core/origin.hpp, has an empty path), one trailing "/"
// dropped, escapes decoded, then "index.html" for an empty path or the path without its
// leading character.
std::string requestPath(std::string_view url);

// Keys tried in order: the path, path + ".html", path + "/index.html", "/index.html".
std::array<std::string, 4> lookupKeys(std::string_view path);

}  // namespace zendrava
