// The application's run routine: builder, configuration on its own thread, build, run.
#pragma once

#include <functional>

#include "core/assets.hpp"
#include "core/config.hpp"
#include "app/window_shell.hpp"

namespace zendrava {

// Builds the whole compiled-in configuration around the given asset set.
AppConfig buildAppConfig(const AssetSet& assets);

// Runs `body` on a thread named "zv-gen-context" with an 8 MiB stack and waits for it; a
// thread that cannot be started is a start-up failure.
void runOnConfigThread(const std::function<void()>& body);

// buildAppConfig on that thread.
AppConfig buildAppConfigOnThread(const AssetSet& assets);

// Start-up in order: builder, configuration, then `shell` builds and runs the application.
// Never returns: the process exits when the loop ends, and aborts when building fails.
[[noreturn]] void appMain(WindowShell& shell);

}  // namespace zendrava
