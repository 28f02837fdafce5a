// The caller's position in the source, as std::source_location gives it. The fuzz target's
// compiler (clang 14 with GCC 12's standard library) lacks std::source_location; there the same
// interface comes from the compiler's builtins.
#pragma once

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
namespace zendrava {
using SourceLocation = std::source_location;
}  // namespace zendrava
#else
#include <cstdint>
namespace zendrava {
class SourceLocation {
 public:
  static constexpr SourceLocation current(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                                          std::uint_least32_t line = __builtin_LINE(),
                                          std::uint_least32_t column = __builtin_COLUMN()) noexcept {
    SourceLocation here;
    here.file_ = file;
    here.function_ = function;
    here.line_ = line;
    here.column_ = column;
    return here;
  }
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr const char* function_name() const noexcept { return function_; }
  constexpr std::uint_least32_t line() const noexcept { return line_; }
  constexpr std::uint_least32_t column() const noexcept { return column_; }

 private:
  const char* file_ = "";
  const char* function_ = "";
  std::uint_least32_t line_ = 0;
  std::uint_least32_t column_ = 0;
};
}  // namespace zendrava
#endif
