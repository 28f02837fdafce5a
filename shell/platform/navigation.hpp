// Where the window may go: its own pages only. Pure, so every binding shares it and the unit
// tests check it without a window.
#pragma once

#include <string>
#include <string_view>

namespace zendrava::platform {

// "scheme://host[:port]" of an absolute URL, or "" when it has none.
std::string originOf(std::string_view url);

// An http or https address, the kind that goes to the system's browser.
bool isWebLink(std::string_view url);

enum class Navigation {
  Load,      // one of the app's own pages
  Download,  // save it as a file; never show it
  Refuse,    // stay where the frame is
};

// What the window does when a frame is about to show `url`. The app's pages load. A blob of
// the app's own (the backup, when the web view dropped its download name, e.g. one holding a
// line break) is saved as a download, never shown as a raw file. Everything else is refused:
// blank pages, other origins, other schemes; web links go to the system's browser instead.
Navigation navigationFor(std::string_view url);

}  // namespace zendrava::platform
