// Checks one IPC message from a page before anything acts on it.
#pragma once

#include <string>
#include <string_view>

#include "core/config.hpp"
#include "core/result.hpp"

namespace zendrava {

struct IpcMessage {
  std::string_view origin;  // origin of the sending frame, e.g. "zendrava://localhost"
  std::string_view window;  // label of the sending window, "main"
  std::string_view command; // "<module>:<command>", e.g. "window:title"
  std::string_view key;     // the invoke key the page sent
};

// Origin must be the app origin, the key must equal the invoke key (constant-time), the
// capability must allow the command and the builder must have it registered.
// `isRegistered` answers whether a command handler exists. A refusal's message is shown to the
// page and never holds the key.
Result<void> checkIpcMessage(const SecurityConfig& security, std::string_view invokeKey,
                           const IpcMessage& message, bool (*isRegistered)(std::string_view) = nullptr);

// Equality of two texts whose time does not depend on where they differ.
bool constantTimeEqual(std::string_view a, std::string_view b);

}  // namespace zendrava
