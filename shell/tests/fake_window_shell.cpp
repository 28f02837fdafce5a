// Stands in for the window shell in the unit tests: building always fails with a known error,
// so start-up's failure path can be observed without a display.
#include "platform/window_shell.hpp"

namespace zendrava::platform {

std::string buildAndRun(Builder, AppConfig, RunOptions) { return "no display for the test"; }

}  // namespace zendrava::platform
