// libFuzzer target: any bytes as a request URL. The answer must always come from the set.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/answer.hpp"

namespace {

const zendrava::SecurityConfig& security() {
  static const zendrava::SecurityConfig s{{{"default-src", "'self'"}, {"script-src", "'self'"}}, true, "brownfield", {}, {}};
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zendrava::AssetProvider assets(zendrava::embeddedAssetSet());
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  const zendrava::Answer answer = zendrava::answerRequest(assets, security(), url);
  if (answer.status != 200 || answer.contentType.empty() || answer.headers.size() < 2) std::abort();
  if (assets.set().files.find(answer.assetKey) == nullptr) std::abort();
  return 0;
}
