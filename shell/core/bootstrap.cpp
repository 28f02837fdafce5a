/*
 * Holds the script templates of the page's IPC bridge and fills in the values of one run. The
 * message processor goes in as JavaScript source, while the other values go in as JSON.parse
 * calls, so that no character in them can end the literal and run as code. A missing placeholder
 * or a value that is not valid UTF-8 makes the filling fail instead of yielding a half-filled
 * script.
 */
#include "core/bootstrap.hpp"

#include "core/json.hpp"
#include "core/utf8.hpp"

namespace zendrava {

namespace {

constexpr std::string_view kProcessorPlaceholder = "__PROCESS_IPC_MESSAGE_FN__";
constexpr std::string_view kOsPlaceholder = "__OS_NAME__";
constexpr std::string_view kFetchPlaceholder = "__FETCH_CHANNEL_COMMAND__";
constexpr std::string_view kKeyPlaceholder = "__INVOKE_KEY__";

// The bridge: the page calls window.__ZENDRAVA_IPC__.invoke(cmd, args); the shell answers
// through resolve(id, ok, payload). The key stays inside the closure.
constexpr std::string_view kTemplate = R"JS((function () {
  "use strict";
  if (window.__ZENDRAVA_IPC__) return;
  const osName = __OS_NAME__;
  const fetchChannelCommand = __FETCH_CHANNEL_COMMAND__;
  const invokeKey = __INVOKE_KEY__;
  const processIpcMessage = __PROCESS_IPC_MESSAGE_FN__;
  const pending = new Map();
  let nextId = 1;
  function post(message) {
    const handlers = window.webkit && window.webkit.messageHandlers;
    if (!handlers || !handlers.ipc) throw new Error("IPC is not available");
    handlers.ipc.postMessage(message);
  }
  function invoke(cmd, args) {
    return new Promise(function (resolve, reject) {
      const id = nextId++;
      pending.set(id, { resolve: resolve, reject: reject });
      try {
        post({ cmd: String(cmd), args: processIpcMessage(args), key: invokeKey, id: id });
      } catch (error) {
        pending.delete(id);
        reject(error);
      }
    });
  }
  const bridge = Object.freeze({
    os: osName,
    invoke: invoke,
    fetchChannel: function (channel) { return invoke(fetchChannelCommand, { channel: channel }); },
    resolve: function (id, ok, payload) {
      const call = pending.get(id);
      if (!call) return;
      pending.delete(id);
      if (ok) call.resolve(payload); else call.reject(new Error(String(payload)));
    },
  });
  Object.defineProperty(window, "__ZENDRAVA_IPC__", { value: bridge, enumerable: false, configurable: false, writable: false });
})();
)JS";

constexpr std::string_view kProcessor = R"JS(function (args) {
    if (args === undefined || args === null) return {};
    return JSON.parse(JSON.stringify(args));
  })JS";

constexpr std::string_view kFreeze = R"JS(Object.freeze(Object.prototype);
)JS";

// Replaces the first match and no other, so a placeholder that stood twice in the template would
// be left in the script once.
bool replaceOnce(std::string& text, std::string_view placeholder, std::string_view value) {
  const std::size_t at = text.find(placeholder);
  if (at == std::string::npos) return false;
  text.replace(at, placeholder.size(), value);
  return true;
}

}  // namespace

std::string_view bootstrapTemplate() { return kTemplate; }
std::string_view ipcMessageProcessor() { return kProcessor; }
std::string_view prototypeFreezeScript() { return kFreeze; }

Result<std::string> jsonParseLiteral(std::string_view text) {
  // A text that toValidUtf8 would alter is refused, because a silently changed invoke key would no
  // longer equal the builder's.
  if (toValidUtf8(text) != text) return fail("invalid UTF-8");
  std::string out = "JSON.parse('";
  // The text is escaped twice, first as JSON and then for the single-quoted JavaScript string. For
  // a"b the JSON is "a\"b", and the result is JSON.parse('"a\\"b"'), which the page evaluates back
  // to a"b.
  for (char c : jsonString(text)) {
    if (c == '\\' || c == '\'') out += '\\';
    out += c;
  }
  return out + "')";
}

Result<std::string> fillBootstrap(std::string_view invokeKey, std::string_view osName, std::string_view fetchCommand) {
  std::string script(kTemplate);
  const struct {
    std::string_view placeholder, value, what;
  } literals[] = {{kOsPlaceholder, osName, "operating-system name"},
                  {kFetchPlaceholder, fetchCommand, "channel-fetch command"},
                  {kKeyPlaceholder, invokeKey, "invoke key"}};
  // The processor goes in before the caller's values, so this search sees template text alone.
  if (!replaceOnce(script, kProcessorPlaceholder, kProcessor)) return fail("template has no message processor");
  for (const auto& l : literals) {
    const Result<std::string> literal = jsonParseLiteral(l.value);
    if (!literal) return fail(literal.error().message + " in the " + std::string(l.what));
    if (!replaceOnce(script, l.placeholder, literal.value())) return fail("template has no " + std::string(l.what));
  }
  return script;
}

}  // namespace zendrava
