// Garbage URLs of every length: the answer always comes from the set, and nothing crashes.
#include <gtest/gtest.h>

#include <random>

#include "app/app_main.hpp"
#include "core/answer.hpp"

namespace zendrava {
namespace {

TEST(AnswerGarbage, AnyBytesAnyLengthGetAFileOfTheSet) {
  const AppConfig config = buildAppConfig(embeddedAssetSet());
  // The fixed seed yields the same URLs on every run, so a failure can be repeated.
  std::mt19937_64 rng(12345);
  const std::string pieces[] = {"zendrava://localhost", "/", "%", "%2F", "%00", "%FF", "%E0%A4", "?", "#", ".html",
                                "/index.html", "..", "\0", "\xC3", "_next/static/", ".txt"};
  auto randomUrl = [&](std::size_t length) {
    std::string url;
    while (url.size() < length) {
      // About one step in three appends a whole piece, so the result can run past the requested
      // length, which is a minimum.
      if (rng() % 3 == 0) url += pieces[rng() % std::size(pieces)];
      else url.push_back(static_cast<char>(rng() & 0xFF));
    }
    // Without this prefix almost every URL would count as another origin and end at the home page,
    // leaving the path handling untested.
    if (rng() % 2) url = "zendrava://localhost/" + url;
    return url;
  };
  for (std::size_t length : {0, 1, 2, 3, 7, 20, 64, 255, 256, 1000, 4096, 65536}) {
    for (int i = 0; i < 40; ++i) {
      const std::string url = randomUrl(length);
      const Answer a = answerRequest(config.assets, config.security, url);
      ASSERT_EQ(a.status, 200);
      ASSERT_NE(config.assets.set().files.find(a.assetKey), nullptr) << a.assetKey;
      // Only files other than pages are compared byte for byte with the stored contents.
      if (!a.assetKey.ends_with(".html")) {
        ASSERT_EQ(a.body, config.assets.get(a.assetKey));
      }
      ASSERT_FALSE(a.contentType.empty());
    }
  }
}

}  // namespace
}  // namespace zendrava
