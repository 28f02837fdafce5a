// Start-up failures: one report on standard error, then abort.
#pragma once

#include <string>
#include <string_view>

#include "core/source_location.hpp"

namespace zendrava {

// "thread 'NAME' failed at FILE:LINE:COLUMN:\nMESSAGE", then std::abort(). No clean-up.
[[noreturn]] void startupFailure(std::string_view message,
                                 SourceLocation where = SourceLocation::current());

// The prefix of a failure caused by an error result, followed by ": " and the error.
inline std::string unexpectedError(std::string_view error) {
  return "called value() on an error result: " + std::string(error);
}

// Name of the calling thread; "main" for the process's first thread.
std::string currentThreadName();

}  // namespace zendrava
