// The script the shell injects into every page of the app origin at document start.
#pragma once

#include <string>
#include <string_view>

#include "core/result.hpp"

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
// for the single-quoted script literal. An error when `text` is not valid UTF-8.
Result<std::string> jsonParseLiteral(std::string_view text);

// The template with its placeholders filled in; the error is the serialiser's.
Result<std::string> fillBootstrap(std::string_view invokeKey, std::string_view osName = kOsName,
                              std::string_view fetchCommand = kFetchChannelCommand);

// Freezes Object.prototype; runs before every other script of the page.
std::string_view prototypeFreezeScript();

}  // namespace zendrava
