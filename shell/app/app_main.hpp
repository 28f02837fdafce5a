// The application's run routine: builder, configuration on its own thread, build, run.
#pragma once

#include "core/assets.hpp"
#include "core/config.hpp"
#include "platform/window_shell.hpp"

namespace zendrava {

// Builds the whole compiled-in configuration around the given asset set.
AppConfig buildAppConfig(const AssetSet& assets);

// Runs buildAppConfig on a thread named "zv-gen-context" with an 8 MiB stack and waits for it.
AppConfig buildAppConfigOnThread(const AssetSet& assets);

// Start-up in order; never returns normally when the window runs (returns the loop's exit code).
[[noreturn]] void appMain(platform::RunOptions options = {});

}  // namespace zendrava
