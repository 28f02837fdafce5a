// The Linux window shell: GTK 3 and WebKitGTK 4.1. The binding's `main` creates one and hands
// it to appMain.
#pragma once

#include "app/window_shell.hpp"

namespace zendrava::platform {

class GtkWindowShell final : public WindowShell {
 public:
  struct Options {
    // Lets WebKitWebDriver drive the web view (the separate automation binary only).
    bool automation = false;
  };

  explicit GtkWindowShell(Options options) : options_(options) {}

  Result<void> buildAndRun(Builder builder, AppConfig config) override;

 private:
  Options options_;
};

}  // namespace zendrava::platform
