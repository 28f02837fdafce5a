#include "app/builder.hpp"

#include <array>

#include "core/bootstrap.hpp"
#include "core/fatal.hpp"
#include "core/random.hpp"
#include "core/z85.hpp"

namespace zendrava {

Builder Builder::withDefaults() {
  std::array<std::uint8_t, 16> bytes{};
  if (const std::string error = osRandomBytes(bytes); !error.empty()) startupFailure(unexpectedError(error));
  Builder builder;
  builder.invokeKey = *z85Encode(bytes);  // 16 is a multiple of 4
  FilledBootstrap filled = fillBootstrap(builder.invokeKey);
  if (!filled.error.empty()) startupFailure(unexpectedError(filled.error));
  builder.bootstrapScript = std::move(filled.script);
  return builder;
}

std::string documentStartScript(const Builder& builder, const SecurityConfig& security) {
  std::string script;
  if (security.freezePrototype) script += prototypeFreezeScript();
  script += builder.bootstrapScript;
  return script;
}

}  // namespace zendrava
