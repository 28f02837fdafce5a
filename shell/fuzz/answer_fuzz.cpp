// libFuzzer target: any bytes as a request URL, answered under the application's own
// configuration (its security policy and asset provider, as the window has them). The answer
// must always come from the set, with the policy on every page.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/app_main.hpp"
#include "core/answer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zendrava::AppConfig config = zendrava::buildAppConfig(zendrava::embeddedAssetSet());
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  const zendrava::Answer answer = zendrava::answerRequest(config.assets, config.security, url);
  if (answer.status != 200 || answer.contentType.empty() || answer.headers.size() < 2) std::abort();
  if (config.assets.set().files.find(answer.assetKey) == nullptr) std::abort();
  if (answer.assetKey.ends_with(".html")) {
    // The configured policy, extended with the page's hashes: never a page without it.
    std::string_view policy;
    for (const auto& [name, value] : answer.headers)
      if (name == "Content-Security-Policy") policy = value;
    if (policy.find("connect-src 'self' ipc:;") == std::string_view::npos ||
        policy.find("script-src 'self' 'sha256-") == std::string_view::npos)
      std::abort();
  }
  return 0;
}
