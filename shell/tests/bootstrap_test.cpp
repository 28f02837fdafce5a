/*
 * Checks the script that is put in front of a page's own code, from the escaping of one string up
 * to a run in a real JavaScript engine. The first tests compare generated text. The Node test then
 * joins the filled bootstrap to a stubbed message handler, runs it as a file and looks for values
 * in the printed JSON.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/builder.hpp"
#include "core/bootstrap.hpp"
#include "core/json.hpp"

namespace zendrava {
namespace {

// Two parsers read the result: JavaScript reads the single-quoted literal, then JSON.parse reads
// its content. A double quote therefore gets a backslash from JSON, which the literal doubles,
// while a single quote is escaped for the literal only.
TEST(Bootstrap, JsonParseLiteralEscapesBackslashesAndSingleQuotes) {
  struct Case {
    const char* text;
    const char* literal;
  };
  const Case cases[] = {
      {"linux", R"(JSON.parse('"linux"'))"},
      {"it's", R"(JSON.parse('"it\'s"'))"},
      {R"(a\b)", R"(JSON.parse('"a\\\\b"'))"},     // JSON doubles it, the literal doubles both
      {R"(say "hi")", R"(JSON.parse('"say \\"hi\\""'))"},
      {"line\nbreak", R"(JSON.parse('"line\\nbreak"'))"},
      {"\x01", R"(JSON.parse('"\\u0001"'))"},
      {"क", R"(JSON.parse('"क"'))"},
  };
  for (const Case& c : cases) EXPECT_EQ(jsonParseLiteral(c.text).value(), c.literal) << c.text;
  // Invalid UTF-8 is an error here, whereas jsonString, tested next, replaces the bad byte.
  EXPECT_FALSE(jsonParseLiteral("\xFF").ok());
}

TEST(Json, StringsAreAlwaysValidJson) {
  EXPECT_EQ(jsonString("command a\"b\\c not found"), R"("command a\"b\\c not found")");
  EXPECT_EQ(jsonString("\b\f\n\r\t\x1f"), R"("\b\f\n\r\t\u001f")");
  EXPECT_EQ(jsonString("bad \xFF byte"), "\"bad \xEF\xBF\xBD byte\"");  // U+FFFD, never raw bytes
  EXPECT_EQ(jsonString("क"), "\"क\"");
}

TEST(Bootstrap, FillsEveryPlaceholder) {
  const Result<std::string> filled = fillBootstrap("k3y'\\\"<>");
  ASSERT_TRUE(filled.ok()) << filled.error().message;
  const std::string& script = filled.value();
  for (const char* placeholder : {"__PROCESS_IPC_MESSAGE_FN__", "__OS_NAME__", "__FETCH_CHANNEL_COMMAND__", "__INVOKE_KEY__"})
    EXPECT_EQ(script.find(placeholder), std::string::npos) << placeholder;
  EXPECT_NE(script.find(R"(JSON.parse('"linux"'))"), std::string::npos);
  EXPECT_NE(script.find(ipcMessageProcessor()), std::string::npos);
  // 0xC3 opens a two-byte sequence that is not completed.
  const Result<std::string> broken = fillBootstrap("\xC3");  // not UTF-8: the serialiser's error
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.error().message, "invalid UTF-8 in the invoke key");
}

// Runs the injected script in Node with a stand-in for WebKit's message handler and returns
// what the script printed.
std::string runInNode(const std::string& script) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("zv-bootstrap-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "page.js";
  // The temporary stream closes at the end of this statement, so the text is on file before node
  // opens it.
  std::ofstream(file) << script;
  std::string out;
  // Error output is merged in, so a script that fails to parse shows its message in the failed
  // check.
  if (FILE* p = ::popen(("node " + file.string() + " 2>&1").c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  std::filesystem::remove_all(dir);
  return out;
}

TEST(Bootstrap, RunsInAPageFreezesThePrototypeAndPostsTheKey) {
  if (std::system("node --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed";
  Builder builder = Builder::withDefaults();
  builder.bootstrapScript = fillBootstrap("q'u\\o\"te").value();  // escaping must survive a real parser
  // Node has no window and no WebKit handler, so both are set up before the bootstrap runs. The
  // write to Object.prototype is in strict mode because only there does writing to a frozen object
  // throw; otherwise it fails silently.
  const std::string page = R"JS(
    const posted = [];
    globalThis.window = globalThis;
    window.webkit = { messageHandlers: { ipc: { postMessage: (m) => posted.push(m) } } };
  )JS" + documentStartScript(builder, SecurityConfig{}) + R"JS(
    let threw = false;
    try { (function () { "use strict"; Object.prototype.polluted = 1; })(); } catch (e) { threw = true; }
    const p = window.__ZENDRAVA_IPC__.invoke("window:title", { a: [1, "x"] });
    window.__ZENDRAVA_IPC__.resolve(posted[0].id, false, "command window:title not found");
    p.catch((e) => console.log(JSON.stringify({ frozen: Object.isFrozen(Object.prototype), threw,
      polluted: ({}).polluted, os: window.__ZENDRAVA_IPC__.os, message: posted[0], error: e.message })));
  )JS";
  const std::string out = runInNode(page);
  EXPECT_NE(out.find(R"("frozen":true,"threw":true)"), std::string::npos) << out;
  // JSON.stringify leaves out undefined values, so a missing field means the write to the
  // prototype had no effect.
  EXPECT_EQ(out.find(R"("polluted")"), std::string::npos) << out;
  EXPECT_NE(out.find(R"("os":"linux")"), std::string::npos) << out;
  EXPECT_NE(out.find(R"("cmd":"window:title","args":{"a":[1,"x"]},"key":"q'u\\o\"te")"), std::string::npos) << out;
  EXPECT_NE(out.find(R"("error":"command window:title not found")"), std::string::npos) << out;
}

TEST(Bootstrap, NoFreezeWhenTheConfigurationTurnsItOff) {
  Builder builder;
  builder.bootstrapScript = "bridge();";
  SecurityConfig s;
  s.freezePrototype = false;
  // Exact equality shows that nothing is put before the script when freezing is off.
  EXPECT_EQ(documentStartScript(builder, s), "bridge();");
  s.freezePrototype = true;
  EXPECT_TRUE(documentStartScript(builder, s).starts_with(prototypeFreezeScript()));
}

}  // namespace
}  // namespace zendrava
