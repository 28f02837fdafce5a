// Which addresses the window may show: the app origin, its own blob: downloads and blank pages.
#pragma once

#include <string>
#include <string_view>

namespace zendrava::platform {

// "scheme://host[:port]" of an absolute URL, or "" when it has none.
std::string originOf(std::string_view url);

// An http or https address, the kind that goes to the system's browser.
bool isWebLink(std::string_view url);

// Whether the web view may navigate to the address (any frame).
bool mayNavigate(std::string_view url);

}  // namespace zendrava::platform
