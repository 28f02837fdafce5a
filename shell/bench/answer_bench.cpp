// Answering requests: nanoseconds per request and decoded MB/s for the home page, the largest
// script and a missing path (which falls back to the home page).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_main.hpp"
#include "core/answer.hpp"

namespace {

using Clock = std::chrono::steady_clock;

struct Figure {
  double nsPerRequest;
  double mbPerSecond;
  std::size_t bytes;
};

// Times seven batches of at least 150 ms each and reports the median, so a single disturbed batch
// hardly moves the figure. The size is that of the finished body, for a page after its policy
// rewrite.
Figure measure(const zendrava::AssetProvider& assets, const zendrava::SecurityConfig& security, const std::string& url) {
  std::size_t bytes = zendrava::answerRequest(assets, security, url).body.size();  // warm-up
  std::vector<double> runs;
  for (int r = 0; r < 7; ++r) {
    int n = 0;
    const auto start = Clock::now();
    auto now = start;
    do {
      bytes = zendrava::answerRequest(assets, security, url).body.size();
      ++n;
      now = Clock::now();
    } while (now - start < std::chrono::milliseconds(150));
    // The clock is read after each request, so its cost is part of the figure.
    runs.push_back(std::chrono::duration<double, std::nano>(now - start).count() / n);
  }
  std::sort(runs.begin(), runs.end());
  // Seven sorted values put the median at index 3.
  const double ns = runs[runs.size() / 2];
  // For example, 200,000 bytes in 50,000 ns is 4e9 bytes per second, or 4000 MB/s.
  return {ns, static_cast<double>(bytes) / (ns / 1e9) / 1e6, bytes};
}

}  // namespace

int main() {
  const zendrava::AppConfig config = zendrava::buildAppConfig(zendrava::embeddedAssetSet());
  std::string largestScript;
  std::size_t largest = 0;
  for (const zendrava::StoredFile& f : config.assets.files()) {
    if (!f.path.ends_with(".js")) continue;
    const std::size_t size = config.assets.get(f.path)->size();
    // Sizes are compared after decoding, and of equally large scripts the first one stays.
    if (size > largest) largest = size, largestScript = std::string(f.path);
  }
  const struct {
    // Stored paths begin with a slash, so one can be joined directly to the host.
    const char* name;
    std::string url;
  } cases[] = {{"home page", "zendrava://localhost/"},
               {"largest script", "zendrava://localhost" + largestScript},
               {"missing path", "zendrava://localhost/no/such/file.js"}};
  std::printf("%-16s %-58s %10s %12s %10s\n", "request", "url", "bytes", "ns/request", "MB/s");
  for (const auto& c : cases) {
    const Figure f = measure(config.assets, config.security, c.url);
    std::printf("%-16s %-58s %10zu %12.0f %10.1f\n", c.name, c.url.c_str(), f.bytes, f.nsPerRequest, f.mbPerSecond);
  }
  return 0;
}
