// The script the shell injects into every page of the app origin at document start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zendrava {

// The bridge template with its four placeholders.
std::string_view bootstrapTemplate();

// Turns the page's arguments into what the bridge posts (inserted as script text).
std::string_view ipcMessageProcessor();

// Name of the shell's channel-fetch command.
inline constexpr std::string_view kFetchChannelCommand = "ipc:fetch_channel_data";

// The operating-system name the bridge reports (the Linux shell).
inline constexpr std::string_view kOsName = "linux";

// `JSON.parse('"…"')` for a text: JSON string, then every backslash and single quote escaped
// for the single-quoted script literal. Nothing when `text` is not valid UTF-8.
std::optional<std::string> jsonParseLiteral(std::string_view text);

struct FilledBootstrap {
  std::string script;
  std::string error;  // the serialiser's error; empty on success
};

FilledBootstrap fillBootstrap(std::string_view invokeKey, std::string_view osName = kOsName,
                              std::string_view fetchCommand = kFetchChannelCommand);

// Freezes Object.prototype; runs before every other script of the page.
std::string_view prototypeFreezeScript();

}  // namespace zendrava
