#include <gtest/gtest.h>

#include "core/answer.hpp"
#include "core/request_path.hpp"
#include "core/utf8.hpp"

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
      {"zendrava://localhost.evil/practice", "index.html"},       // another host that starts alike
      {"zendrava://localhost:8080/practice", "index.html"},
      {"zendrava://localhostpractice", "index.html"},
      {"", "index.html"},
      {"zendrava:/localhost/practice", "index.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(requestPath(c.url), c.path) << c.url;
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

TEST(Utf8Repair, ReplacesEachInvalidSubpartAndKeepsValidText) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"", ""},
      {"plain ascii, longer than one eight-byte word", "plain ascii, longer than one eight-byte word"},
      {"\xE0\xA4\x95\xE0\xA5\x8D", "\xE0\xA4\x95\xE0\xA5\x8D"},           // क्
      {"abcdefgh\xFFijklmnop", "abcdefgh" + fffd + "ijklmnop"},              // inside a fast ASCII run
      {"abcdefg\xF0\x9F\x98\x80z", "abcdefg\xF0\x9F\x98\x80z"},           // four-byte character across a word edge
      {"\xF0\x9F\x98", fffd},                                             // cut short at the end
      {"\xED\xA0\x80", fffd + fffd + fffd},                               // a surrogate is not UTF-8
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},                   // above U+10FFFF
      {"\x80\x80" "abcdefghijklmnop", fffd + fffd + "abcdefghijklmnop"},
  };
  for (const Case& c : cases) EXPECT_EQ(toValidUtf8(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace zendrava
