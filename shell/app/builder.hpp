// The window shell's builder as the application creates it: per-run invoke key, the filled
// bootstrap script, no commands, no plugins, no event handlers, a set-up step that does nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/config.hpp"
#include "core/result.hpp"

namespace zendrava {

struct Builder {
  // 20 characters of Z85, fresh on every start. Lives only in memory and in the bootstrap.
  std::string invokeKey;
  // Injected at document start on the app origin: prototype freeze first, then the IPC bridge.
  std::string bootstrapScript;
  // Installs the platform's standard menu bar (application menu, File, Edit, View, Window, Help).
  bool standardMenu = true;
  // Runs when the event loop is ready, before window "main" is created.
  std::function<Result<void>()> setup = [] { return Result<void>(); };

  // No command is registered: every call, even one the capability allows, is not handled.
  bool handlesCommand(std::string_view /*command*/) const { return false; }

  // The defaults; aborts the process (start-up failure report) when the random source or the
  // bootstrap serialiser fails.
  static Builder withDefaults();
};

// What the shell injects at document start on the app origin: the prototype freeze (when the
// configuration asks for it) first, then the builder's bootstrap.
std::string documentStartScript(const Builder& builder, const SecurityConfig& security);

}  // namespace zendrava
