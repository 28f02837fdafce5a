// What the application hands a window shell, and the one thing it asks of it. A desktop binding
// (GTK + WebKitGTK on Linux, under platform/gtk) implements this; its `main` creates the shell
// and hands it to appMain, so nothing under app/ or core/ includes a platform header.
#pragma once

#include "app/builder.hpp"
#include "core/config.hpp"
#include "core/result.hpp"

namespace zendrava {

class WindowShell {
 public:
  virtual ~WindowShell() = default;

  // Builds the shell (event loop, URL scheme, IPC bridge, menu, bootstrap) from the builder
  // and the configuration, then runs the event loop on the calling (main) thread until the
  // application quits. An error only when building fails; after a successful build it returns
  // when the loop ends.
  virtual Result<void> buildAndRun(Builder builder, AppConfig config) = 0;
};

}  // namespace zendrava
