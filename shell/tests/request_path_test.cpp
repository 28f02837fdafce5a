#include <gtest/gtest.h>

#include "core/answer.hpp"
#include "core/request_path.hpp"

namespace zendrava {
namespace {

using namespace std::string_literals;

TEST(RequestPath, FromUrlToLookupPath) {
  struct Case {
    std::string url, path;
  };
  const Case cases[] = {
      {"zendrava://localhost", "index.html"},
      {"zendrava://localhost/", "index.html"},
      {"zendrava://localhost?x=1", "index.html"},
      {"zendrava://localhost#top", "index.html"},
      {"zendrava://localhost/practice", "practice"},
      {"zendrava://localhost/practice/", "practice"},            // one trailing "/" goes
      {"zendrava://localhost/practice//", "practice/"},          // only one
      {"zendrava://localhost/practice.html", "practice.html"},
      {"zendrava://localhost/practice?x=1#y", "practice"},       // query and fragment cut
      {"zendrava://localhost/practice#y?x=1", "practice"},       // at whichever comes first
      {"zendrava://localhost/practice.txt?_rsc=abc", "practice.txt"},
      {"zendrava://localhost/favicon.ico?favicon.1fbgoz8ihx6it.ico", "favicon.ico"},
      {"zendrava://localhost/learn%2Fstart", "learn/start"},      // decoded before the lookup
      {"zendrava://localhost/learn%2fstart", "learn/start"},
      {"zendrava://localhost/a%20b", "a b"},
      {"zendrava://localhost/%E0%A4%95", "\xE0\xA4\x95"},          // क
      {"zendrava://localhost/%FF", "\xEF\xBF\xBD"},                // bad UTF-8 → U+FFFD
      {"zendrava://localhost/%E0%A4", "\xEF\xBF\xBD"},             // truncated sequence → one U+FFFD
      {"zendrava://localhost/%C0%AFx", "\xEF\xBF\xBD\xEF\xBF\xBDx"}, // overlong form, two bytes
      {"zendrava://localhost/a%00b", "a\0b"s},                     // a decoded NUL stays in the key
      {"zendrava://localhost/%", "%"},                             // broken escapes stay as they are
      {"zendrava://localhost/%4", "%4"},
      {"zendrava://localhost/%zz", "%zz"},
      {"zendrava://localhost/%2F", "/"},                           // decoded after the trailing "/" is cut
      {"zendrava://localhost//", ""},                              // "/" left, its leading "/" removed
      {"http://127.0.0.1:3000/practice", "index.html"},            // another origin: empty path
      {"https://example.com/zendrava://localhost/practice", "index.html"},
      {"", "index.html"},
      {"zendrava:/localhost/practice", "index.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(requestPath(c.url, kOrigin), c.path) << c.url;
}

TEST(RequestPath, CandidatesInOrderWithALeadingSlash) {
  EXPECT_EQ(lookupKeys("practice"),
            (std::array<std::string, 4>{"/practice", "/practice.html", "/practice/index.html", "/index.html"}));
  EXPECT_EQ(lookupKeys("index.html")[0], "/index.html");
  EXPECT_EQ(lookupKeys("/x")[0], "/x");  // a path that already starts with "/" gets no second one
  EXPECT_EQ(lookupKeys("")[0], "/");
}

TEST(RequestPath, PercentDecodingKeepsEveryByteAsValidUtf8) {
  for (int b = 0; b < 256; ++b) {
    char esc[4];
    std::snprintf(esc, sizeof esc, "%%%02X", b);
    const std::string decoded = percentDecode(esc);
    if (b < 0x80) EXPECT_EQ(decoded, std::string(1, static_cast<char>(b))) << b;
    else EXPECT_EQ(decoded, "\xEF\xBF\xBD") << b;
  }
}

}  // namespace
}  // namespace zendrava
