/*
 * Decides whether a page's message may act, stopping at the first check that fails. The sender is
 * tested first, then the command's form, the capabilities and the registration. No command runs
 * here.
 */
#include "core/ipc.hpp"

#include <algorithm>

#include "core/origin.hpp"

namespace zendrava {

bool constantTimeEqual(std::string_view a, std::string_view b) {
  // Length is not secret (the key is always 20 characters); the content is.
  unsigned char diff = a.size() == b.size() ? 0 : 1;
  // The shorter length bounds the loop; diff is already 1 for unequal lengths, so a matching
  // prefix still fails.
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

Result<void> checkIpcMessage(const SecurityConfig& security, std::string_view invokeKey,
                           const IpcMessage& message, bool (*isRegistered)(std::string_view)) {
  if (!isAppOrigin(message.origin)) return fail("IPC is not allowed from this origin");
  // An empty invoke key refuses every message; without this test an empty key from the page would
  // match it.
  if (invokeKey.empty() || !constantTimeEqual(message.key, invokeKey)) return fail("invalid invoke key");
  const std::size_t colon = message.command.find(':');
  const std::string command(message.command);
  if (colon == std::string_view::npos) return fail("command " + command + " not allowed");
  const std::string_view module = message.command.substr(0, colon);
  const std::string_view name = message.command.substr(colon + 1);
  bool allowed = false;
  for (const Capability& c : security.capabilities) allowed = allowed || c.allows(message.window, module, name);
  if (!allowed) return fail("command " + command + " not allowed by the capability");
  // A null callback counts as not registered, so the default argument refuses every command.
  if (isRegistered == nullptr || !isRegistered(message.command)) return fail("command " + command + " not found");
  return {};
}

}  // namespace zendrava
