// What the application hands the window shell, and the one call that builds and runs it.
// The desktop binding (GTK + WebKitGTK on Linux) implements this; the core never includes a
// platform header.
#pragma once

#include <string>

#include "app/builder.hpp"
#include "core/config.hpp"

namespace zendrava::platform {

struct RunOptions {
  // Lets WebKitWebDriver drive the web view (the separate automation binary only).
  bool automation = false;
};

// Builds the shell (event loop, URL scheme, IPC bridge, menu, bootstrap) from the builder and
// the configuration, then runs the event loop on the calling (main) thread until the
// application quits. Returns an error text only when building fails; after a successful build
// it does not return until the loop ends, and then returns an empty text.
std::string buildAndRun(Builder builder, AppConfig config, RunOptions options);

}  // namespace zendrava::platform
