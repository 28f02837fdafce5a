/*
 * Draws 16 random bytes, encodes them as the invoke key and fills that same key into the bootstrap
 * script, so the key a page call carries can be compared with the builder's copy.
 */
#include "app/builder.hpp"

#include <array>

#include "core/bootstrap.hpp"
#include "core/random.hpp"
#include "core/z85.hpp"

namespace zendrava {

Builder Builder::withDefaults() {
  std::array<std::uint8_t, 16> bytes{};
  osRandomBytes(bytes).value();
  Builder builder;
  builder.invokeKey = z85Encode(bytes).value();  // 16 is a multiple of 4
  builder.bootstrapScript = fillBootstrap(builder.invokeKey).value();
  return builder;
}

std::string documentStartScript(const Builder& builder, const SecurityConfig& security) {
  std::string script;
  if (security.freezePrototype) script += prototypeFreezeScript();
  script += builder.bootstrapScript;
  return script;
}

}  // namespace zendrava
