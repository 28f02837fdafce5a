// Download names and the navigation rules of the window.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/download_name.hpp"
#include "core/ipc.hpp"
#include "core/origin.hpp"
#include "core/request_path.hpp"
#include "platform/navigation.hpp"
#include "platform/recovery.hpp"

namespace zendrava::platform {
namespace {

// The expected names pin the rules: only the part after the last slash or backslash counts,
// leading dots and trailing dots and spaces go, control bytes are dropped, and a name with nothing
// left becomes "download". Inner spaces and non-ASCII letters stay.
TEST(PlainFileName, ReducesSuggestionsToOneVisibleName) {
  struct Case {
    const char* suggested;
    const char* expected;
  };
  const Case cases[] = {
      {"zendrava-backup-guest.json", "zendrava-backup-guest.json"},
      {"../../.bashrc", "bashrc"},
      {"/etc/passwd", "passwd"},
      {"C:\\Users\\me\\notes.txt", "notes.txt"},
      {"dir/", "download"},
      {"..", "download"},
      {".", "download"},
      {"", "download"},
      {"   ", "download"},
      {"...hidden", "hidden"},
      {"name.json. . ", "name.json"},
      {"bad\nname\t\x7f.json", "badname.json"},
      {"\x01\x02", "download"},
      {"परिणाम.json", "परिणाम.json"},
      {"report (1).json", "report (1).json"},
  };
  for (const Case& c : cases) EXPECT_EQ(plainFileName(c.suggested), c.expected) << "suggested: " << c.suggested;
}

TEST(PlainFileName, CutsLongNamesAtACharacterKeepingTheExtension) {
  std::string longName;
  for (int i = 0; i < 200; ++i) longName += "क";  // three bytes each
  // 200 characters of three bytes plus five for the extension make 605 bytes, well over the limit
  // checked next, so the name has to be cut.
  const std::string name = plainFileName(longName + ".json");
  EXPECT_LE(name.size(), 240u);
  // A whole character before the extension shows that the cut fell between characters; a cut
  // inside one would leave a broken UTF-8 sequence there.
  EXPECT_TRUE(name.ends_with("क.json")) << name;
  // At most 240 bytes plus the seven of " (9999)" make 247, which leaves room under the 255-byte
  // limit that Linux file systems commonly put on a name.
  EXPECT_LE(numberedFileName(name, 9999).size(), 255u);
}

// Only the last dot starts the extension, so "archive.tar.gz" is split before "gz". A name without
// a dot, or whose only dot is the first character, takes the number at its end.
TEST(NumberedFileName, PutsTheNumberBeforeTheExtension) {
  EXPECT_EQ(numberedFileName("name.json", 1), "name (1).json");
  EXPECT_EQ(numberedFileName("archive.tar.gz", 2), "archive.tar (2).gz");
  EXPECT_EQ(numberedFileName("notes", 3), "notes (3)");
  EXPECT_EQ(numberedFileName(".profile", 1), ".profile (1)");
}

TEST(FreeFileName, NeverPicksATakenName) {
  std::set<std::string> taken;
  // Captures the set by reference, so each assignment to taken below changes what this same
  // predicate answers.
  auto isTaken = [&](const std::string& n) { return taken.count(n) > 0; };
  EXPECT_EQ(freeFileName("name.json", isTaken), "name.json");
  taken = {"name.json"};
  EXPECT_EQ(freeFileName("name.json", isTaken), "name (1).json");
  taken = {"name.json", "name (1).json", "name (2).json"};
  EXPECT_EQ(freeFileName("name.json", isTaken), "name (3).json");
  taken = {"name (1).json"};  // a gap: the plain name is free again
  EXPECT_EQ(freeFileName("name.json", isTaken), "name.json");
}

// Letter case is ignored in the scheme but not in the host. The refused addresses close to the
// app's own differ in one part, such as a longer host, a port, or "localhost" used as the user
// name in front of another host.
TEST(Navigation, KeepsTheWindowOnTheAppsPages) {
  struct Case {
    const char* url;
    Navigation expected;
  };
  const Case cases[] = {
      {"zendrava://localhost/index.html", Navigation::Load},
      {"zendrava://localhost/practice?source=weak", Navigation::Load},
      {"zendrava://localhost", Navigation::Load},
      {"zendrava://localhost#top", Navigation::Load},
      {"ZENDRAVA://localhost/exam", Navigation::Load},  // URL parsers lower the scheme
      {"blob:zendrava://localhost/0f1e2d3c-aaaa-bbbb-cccc-1234567890ab", Navigation::Download},
      {"BLOB:zendrava://localhost/0f1e", Navigation::Download},
      {"blob:zendrava://LOCALHOST/0f1e", Navigation::Refuse},
      {"blob:https://example.com/0f1e", Navigation::Refuse},
      {"about:blank", Navigation::Refuse},
      {"about:srcdoc", Navigation::Refuse},
      {"zendrava://LOCALHOST/exam", Navigation::Refuse},  // another origin to the web view
      {"zendrava://localhost.example.com/", Navigation::Refuse},
      {"zendrava://localhost:8080/", Navigation::Refuse},
      {"zendrava://localhost@example.com/", Navigation::Refuse},
      {"zendrava://other/index.html", Navigation::Refuse},
      {"https://rssb.rajasthan.gov.in/", Navigation::Refuse},
      {"http://127.0.0.1:3000/", Navigation::Refuse},
      {"file:///etc/passwd", Navigation::Refuse},
      {"data:text/html,<script>1</script>", Navigation::Refuse},
      {"javascript:alert(1)", Navigation::Refuse},
      {"", Navigation::Refuse},
  };
  for (const Case& c : cases) EXPECT_EQ(navigationFor(c.url), c.expected) << c.url;
}

// Stands in for the command registry and knows a single command, the one sent below, so
// registration is not what decides the outcome.
bool registered(std::string_view command) { return command == "window:title"; }

// Navigation, answering and the IPC bridge agree on what the app origin is: a page the window
// loads is answered as itself and may use the bridge; an address it refuses is answered with
// the home page and gets no bridge.
TEST(AppOrigin, OneRuleForNavigationAnsweringAndTheBridge) {
  struct Case {
    const char* url;
    bool app;
  };
  const Case cases[] = {
      {"zendrava://localhost/practice", true},
      {"ZENDRAVA://localhost/practice", true},
      {"Zendrava://localhost/practice", true},
      {"zendrava://LOCALHOST/practice", false},
      {"zendrava://Localhost/practice", false},
      {"zendrava://localhost.evil/practice", false},
      {"zendrava://localhost:1/practice", false},
      {"zendrava://127.0.0.1/practice", false},
      {"http://localhost/practice", false},
  };
  SecurityConfig security;
  // Grants "title" of module "window" to the window "main". With this grant, and one key passed as
  // both the expected and the sent one, the origin is the only input that varies between the
  // cases.
  security.capabilities = {Capability{"default", {"main"}, {}, {{"window", {"title"}}}}};
  const std::string key = "0123456789abcdefghij";
  for (const Case& c : cases) {
    EXPECT_EQ(onAppOrigin(c.url), c.app) << c.url;
    EXPECT_EQ(navigationFor(c.url) == Navigation::Load, c.app) << c.url;
    // For an app page the path comes back without its leading slash; for any other address here
    // the result is the home page's name, not an error.
    EXPECT_EQ(requestPath(c.url), c.app ? "practice" : "index.html") << c.url;
    const std::string origin = originOf(c.url);
    EXPECT_EQ(checkIpcMessage(security, key, {origin, "main", "window:title", key}, registered).ok(), c.app) << c.url;
  }
}

// isWebLink looks at the prefix only, in either letter case. originOf accepts any scheme followed
// by "://", so an address such as "about:blank" has no origin by its rule.
TEST(Navigation, TellsWebLinksAndOrigins) {
  EXPECT_TRUE(isWebLink("https://rssb.rajasthan.gov.in/"));
  EXPECT_TRUE(isWebLink("HTTP://example.com"));
  EXPECT_FALSE(isWebLink("zendrava://localhost/"));
  EXPECT_FALSE(isWebLink("mailto:someone@example.com"));
  EXPECT_FALSE(isWebLink("file:///tmp/x"));

  EXPECT_EQ(originOf("zendrava://localhost/practice?x=1"), "zendrava://localhost");
  EXPECT_EQ(originOf("zendrava://localhost"), "zendrava://localhost");
  // The port is part of the origin, and "#" ends it just as "/" and "?" do.
  EXPECT_EQ(originOf("https://example.com:8443#top"), "https://example.com:8443");
  EXPECT_EQ(originOf("about:blank"), "");
  EXPECT_EQ(originOf(""), "");
}

TEST(CrashRecovery, ReloadsOnceThenShowsTheErrorPageForARepeatWithinTheWindow) {
  constexpr std::int64_t second = 1'000'000;
  constexpr std::int64_t window = CrashRecovery::kRepeatMicroseconds;
  struct Step {
    std::int64_t at;
    Recovery expected;
  };
  // The times come to 100, 103, 105, 136, 166 and 195 seconds, so the gaps are 3, 2, 31, 30 and
  // 29. The gap of exactly 30 reloads because the comparison in onTermination is strict.
  const Step steps[] = {
      {100 * second, Recovery::ReloadWithNotice},                           // the first end
      {103 * second, Recovery::ShowErrorPage},                              // again three seconds later
      {105 * second, Recovery::ShowErrorPage},                              // and again: still no loop
      {105 * second + window + second, Recovery::ReloadWithNotice},         // well after the last one
      {105 * second + 2 * window + second, Recovery::ReloadWithNotice},     // exactly the window later
      {105 * second + 3 * window, Recovery::ShowErrorPage},                 // just inside it
  };
  // One object takes all the steps in order, since each result depends on the time stored by the
  // step before.
  CrashRecovery recovery;
  for (const Step& s : steps) EXPECT_EQ(recovery.onTermination(s.at), s.expected) << s.at;
}

// An app address comes back unchanged, with its query and fragment. The blob address contains the
// app's origin but does not start with it, so it counts as elsewhere.
TEST(CrashRecovery, GoesBackToTheAppPageItWasOn) {
  EXPECT_EQ(pageToRestore("zendrava://localhost/practice?source=weak"), "zendrava://localhost/practice?source=weak");
  EXPECT_EQ(pageToRestore("zendrava://localhost/exam#top"), "zendrava://localhost/exam#top");
  for (const char* elsewhere : {"", "about:blank", "https://example.com/", "zendrava://LOCALHOST/exam",
                                "blob:zendrava://localhost/0f1e"})
    EXPECT_EQ(pageToRestore(elsewhere), "zendrava://localhost/") << elsewhere;
}

TEST(CrashRecovery, NoticeScriptAndErrorPage) {
  EXPECT_EQ(reloadNoticeScript(false), "Object.defineProperty(window, \"__ZENDRAVA_RELOADED__\", { value: \"crashed\" });\n");
  EXPECT_NE(reloadNoticeScript(true).find("\"out-of-memory\""), std::string::npos);
  // The ampersand and the quotes in this address are there to test the escaping: a raw quote would
  // end the href attribute early.
  const std::string page = errorPage("zendrava://localhost/practice?a=1&b=\"2\"");
  EXPECT_NE(page.find("<h1>The page stopped working</h1>"), std::string::npos);
  // The reload button goes to the page, with its address escaped for the attribute; no script.
  EXPECT_NE(page.find("href=\"zendrava://localhost/practice?a=1&amp;b=&quot;2&quot;\">Reload</a>"), std::string::npos);
  EXPECT_EQ(page.find("<script"), std::string::npos);
}

}  // namespace
}  // namespace zendrava::platform
