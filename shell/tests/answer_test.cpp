// Answering requests over the real export: fallbacks, types, headers and the page policy.
#include <gtest/gtest.h>

#include "app/app_main.hpp"
#include "core/answer.hpp"
#include "core/csp.hpp"
#include "site_export.hpp"

namespace zendrava {
namespace {

using test::exportedFiles;

// Answers requests from the embedded assets and compares them with the exported files. GoogleTest
// makes a new fixture object for each test, so the configuration is built anew each time and no
// test sees another's changes.
class AnswerTest : public ::testing::Test {
 protected:
  AppConfig config = buildAppConfig(embeddedAssetSet());
  // Appends the text to the origin with no separator, so "" asks for the bare origin, while an
  // export key, which starts with a slash, forms an ordinary address.
  Answer get(std::string_view pathAndQuery) {
    return answerRequest(config.assets, config.security, std::string(kOrigin).append(pathAndQuery));
  }
  std::string header(const Answer& a, std::string_view name) {
    for (const auto& [n, v] : a.headers)
      if (n == name) return v;
    return "<none>";
  }
  // The script-src sources the window must send for a page: 'self', every .js file, then the
  // page's inline scripts.
  std::vector<std::string> expectedScriptSources(const std::string& pageKey) {
    std::vector<std::string> s{"'self'"};
    for (const std::string& h : test::commonHashesOfExport()) s.push_back(h);
    for (const std::string& script : test::inlineScriptTexts(exportedFiles().at(pageKey))) s.push_back(test::cspHash(script));
    return s;
  }
  static std::vector<std::string> scriptSources(const std::string& policy) {
    const std::size_t at = policy.find("script-src ");
    const std::size_t end = policy.find(';', at);
    std::vector<std::string> out;
    // 11 is the length of "script-src " with its space. When no semicolon follows, the directive
    // is the last one and the rest of the policy is taken.
    std::string rest = policy.substr(at + 11, end == std::string::npos ? std::string::npos : end - at - 11);
    // Empty pieces are kept: a doubled or trailing space gives an empty source, which then fails
    // the comparison with the expected list. After the last piece i is size + 1, which ends the
    // loop.
    for (std::size_t i = 0; i <= rest.size();) {
      std::size_t sp = rest.find(' ', i);
      if (sp == std::string::npos) sp = rest.size();
      out.push_back(rest.substr(i, sp - i));
      i = sp + 1;
    }
    return out;
  }
};

// Returns the type an answer must carry for a key, such as text/html for ".webmanifest", or "" for
// a suffix not in the table; the caller then leaves the type unchecked.
std::string expectedType(const std::string& key) {
  struct Rule {
    const char* suffix;
    const char* type;
  };
  static const Rule rules[] = {
      {".html", "text/html"}, {".txt", "text/plain"}, {".js", "text/javascript"}, {".css", "text/css"},
      {".woff2", "application/font-woff"}, {".png", "image/png"}, {".jpg", "image/jpeg"},
      {".webp", "image/webp"}, {".ico", "image/vnd.microsoft.icon"}, {".xml", "text/xml"},
      {".webmanifest", "text/html"}, {"/opengraph-image", "image/png"}, {".svg", "image/svg+xml"},
  };
  for (const Rule& r : rules)
    if (key.ends_with(r.suffix)) return r.type;
  return "";
}

TEST_F(AnswerTest, EveryExportedFileComesBackWithItsBytesTypeAndHeaders) {
  for (const auto& [key, bytes] : exportedFiles()) {
    const Answer a = get(key);
    EXPECT_EQ(a.status, 200) << key;
    EXPECT_EQ(a.assetKey, key);
    EXPECT_EQ(a.body, bytes) << key;  // the export is valid UTF-8, so pages are unchanged
    const std::string type = expectedType(key);
    if (!type.empty()) {
      EXPECT_EQ(a.contentType, type) << key;
    }
    // Stops the test here if headers are missing, because the next lines index the list. The order
    // is checked too: type, allowed origin and, on pages only, the policy.
    ASSERT_GE(a.headers.size(), 2u);
    EXPECT_EQ(a.headers[0], (std::pair<std::string, std::string>{"Content-Type", a.contentType}));
    EXPECT_EQ(a.headers[1], (std::pair<std::string, std::string>{"Access-Control-Allow-Origin", "zendrava://localhost"}));
    const bool page = key.ends_with(".html");
    EXPECT_EQ(a.headers.size(), page ? 3u : 2u) << key;
    if (page) {
      EXPECT_EQ(a.headers[2].first, "Content-Security-Policy");
    }
  }
}

TEST_F(AnswerTest, RouteFormsFindThePageFile) {
  for (const auto& [key, bytes] : exportedFiles()) {
    // The home page is left out because its addresses are tried separately below.
    if (!key.ends_with(".html") || key == "/index.html") continue;
    const std::string route = key.substr(0, key.size() - 5);
    std::string escaped = route;  // "/exams%2Frssb-ldc-typing-test": decoded before the lookup
    // The search starts at 1 to keep the leading slash. Each pass removes one slash and adds none,
    // so the loop ends; a route with a single segment stays as it was.
    for (std::size_t at; (at = escaped.find('/', 1)) != std::string::npos;) escaped.replace(at, 1, "%2F");
    for (const std::string& form : {route, route + "/", route + ".html", route + "?x=1#y", route + "/?_rsc=1", escaped})
      EXPECT_EQ(get(form).assetKey, key) << form;
  }
  for (const std::string_view home : {"", "/", "?x=1", "#y", "/index.html", "/index"}) {
    const Answer a = get(home);
    EXPECT_EQ(a.assetKey, "/index.html") << home;
    EXPECT_EQ(a.contentType, "text/html");
  }
}

TEST_F(AnswerTest, PayloadsArePlainTextAndMissingOnesFallBackToTheHomePage) {
  int payloads = 0;
  for (const auto& [key, bytes] : exportedFiles()) {
    if (!key.ends_with(".txt")) continue;
    ++payloads;
    const Answer a = get(key + "?_rsc=1x2y");
    EXPECT_EQ(a.assetKey, key);
    EXPECT_EQ(a.contentType, "text/plain") << key;
  }
  // Without this the test would pass having checked nothing if the export held no .txt file.
  EXPECT_GT(payloads, 0);
  for (const std::string_view missing : {"/learn/index.txt", "/no-such-route.txt", "/_next/static/chunks/missing.js", "/a%00b"}) {
    const Answer a = get(missing);
    EXPECT_EQ(a.assetKey, "/index.html") << missing;
    EXPECT_EQ(a.contentType, "text/html") << missing;  // the router then loads the page instead
    // The policy has to fit the page that is sent, not the path that was asked for; with other
    // hashes the home page's inline scripts would be blocked.
    EXPECT_EQ(scriptSources(header(a, "Content-Security-Policy")), expectedScriptSources("/index.html")) << missing;
  }
}

TEST_F(AnswerTest, PagePolicyHoldsSelfEveryScriptFileAndThePagesOwnInlineScripts) {
  for (const auto& [key, bytes] : exportedFiles()) {
    if (!key.ends_with(".html")) continue;
    const std::string policy = header(get(key), "Content-Security-Policy");
    EXPECT_EQ(scriptSources(policy), expectedScriptSources(key)) << key;
  }
  // The directives in the configured order, each once.
  const std::string policy = header(get("/"), "Content-Security-Policy");
  std::vector<std::string> names;
  // Cuts the policy at each "; " and keeps the text before the first space. A directive without
  // sources has no space and is kept whole.
  for (std::size_t i = 0; i < policy.size();) {
    std::size_t end = policy.find("; ", i);
    if (end == std::string::npos) end = policy.size();
    const std::string directive = policy.substr(i, end - i);
    names.push_back(directive.substr(0, directive.find(' ')));
    i = end + 2;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"base-uri", "connect-src", "default-src", "font-src", "form-action",
                                             "frame-ancestors", "img-src", "object-src", "script-src", "style-src"}));
  EXPECT_NE(policy.find("connect-src 'self' ipc:; "), std::string::npos);
  EXPECT_NE(policy.find("style-src 'self' 'unsafe-inline'"), std::string::npos);
}

// The counter is raised before it is returned, so the first nonce is 42. Each placeholder gets its
// own: 42 and 43 for the two scripts, 44 for the style.
TEST(PagePolicy, NoncesReplacePlaceholdersAndJoinTheirDirective) {
  std::uint64_t counter = 41;
  const NonceSource nonce = [&] { return ++counter; };
  const std::vector<CspDirective> configured{{"default-src", "'self'"}, {"script-src", "https://cdn.example"}, {"upgrade-insecure-requests", ""}};
  const ScriptHash hashes[] = {{HashKind::Script, "'sha256-A='"}, {HashKind::Style, "'sha256-B='"}};
  const PagePolicy p = pagePolicy(
      "<script nonce=\"__ZENDRAVA_SCRIPT_NONCE__\"></script><script nonce=\"__ZENDRAVA_SCRIPT_NONCE__\"></script>"
      "<style nonce=\"__ZENDRAVA_STYLE_NONCE__\"></style>",
      configured, hashes, nonce);
  EXPECT_EQ(p.html, "<script nonce=\"42\"></script><script nonce=\"43\"></script><style nonce=\"44\"></style>");
  // The existing script-src keeps its source and place and gains 'self', the nonces and the script
  // hash. No style-src was configured, so one is added at the end. The directive with an empty
  // value is written as its bare name.
  EXPECT_EQ(p.header,
            "default-src 'self'; script-src https://cdn.example 'self' 'nonce-42' 'nonce-43' 'sha256-A='; "
            "upgrade-insecure-requests; style-src 'self' 'nonce-44' 'sha256-B='");
}

// With no placeholder and no hash, the nonce source leaves no trace in the header, and no
// style-src is added.
TEST(PagePolicy, NothingToAddLeavesTheDirectivesAsConfigured) {
  const std::vector<CspDirective> configured{{"script-src", "'self'"}, {"img-src", "'self' data:"}};
  const PagePolicy p = pagePolicy("<p>no scripts</p>", configured, {}, [] { return std::uint64_t{0}; });
  EXPECT_EQ(p.header, "script-src 'self'; img-src 'self' data:");
  EXPECT_EQ(p.html, "<p>no scripts</p>");
}

}  // namespace
}  // namespace zendrava
