// Download names and the navigation rules of the window.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/download_name.hpp"
#include "platform/navigation.hpp"

namespace zendrava::platform {
namespace {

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
  const std::string name = plainFileName(longName + ".json");
  EXPECT_LE(name.size(), 240u);
  EXPECT_TRUE(name.ends_with("क.json")) << name;
  EXPECT_LE(numberedFileName(name, 9999).size(), 255u);
}

TEST(NumberedFileName, PutsTheNumberBeforeTheExtension) {
  EXPECT_EQ(numberedFileName("name.json", 1), "name (1).json");
  EXPECT_EQ(numberedFileName("archive.tar.gz", 2), "archive.tar (2).gz");
  EXPECT_EQ(numberedFileName("notes", 3), "notes (3)");
  EXPECT_EQ(numberedFileName(".profile", 1), ".profile (1)");
}

TEST(FreeFileName, NeverPicksATakenName) {
  std::set<std::string> taken;
  auto isTaken = [&](const std::string& n) { return taken.count(n) > 0; };
  EXPECT_EQ(freeFileName("name.json", isTaken), "name.json");
  taken = {"name.json"};
  EXPECT_EQ(freeFileName("name.json", isTaken), "name (1).json");
  taken = {"name.json", "name (1).json", "name (2).json"};
  EXPECT_EQ(freeFileName("name.json", isTaken), "name (3).json");
  taken = {"name (1).json"};  // a gap: the plain name is free again
  EXPECT_EQ(freeFileName("name.json", isTaken), "name.json");
}

TEST(Navigation, KeepsTheWindowOnTheAppOrigin) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"zendrava://localhost/index.html", true},
      {"zendrava://localhost/practice?source=weak", true},
      {"zendrava://localhost", true},
      {"ZENDRAVA://LOCALHOST/exam", true},
      {"blob:zendrava://localhost/0f1e2d3c-aaaa-bbbb-cccc-1234567890ab", true},
      {"about:blank", true},
      {"zendrava://localhost.example.com/", false},
      {"zendrava://localhost:8080/", false},
      {"zendrava://localhost@example.com/", false},
      {"zendrava://other/index.html", false},
      {"https://rssb.rajasthan.gov.in/", false},
      {"http://127.0.0.1:3000/", false},
      {"blob:https://example.com/0f1e", false},
      {"file:///etc/passwd", false},
      {"data:text/html,<script>1</script>", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(mayNavigate(c.url), c.allowed) << c.url;
}

TEST(Navigation, TellsWebLinksAndOrigins) {
  EXPECT_TRUE(isWebLink("https://rssb.rajasthan.gov.in/"));
  EXPECT_TRUE(isWebLink("HTTP://example.com"));
  EXPECT_FALSE(isWebLink("zendrava://localhost/"));
  EXPECT_FALSE(isWebLink("mailto:someone@example.com"));
  EXPECT_FALSE(isWebLink("file:///tmp/x"));

  EXPECT_EQ(originOf("zendrava://localhost/practice?x=1"), "zendrava://localhost");
  EXPECT_EQ(originOf("zendrava://localhost"), "zendrava://localhost");
  EXPECT_EQ(originOf("https://example.com:8443#top"), "https://example.com:8443");
  EXPECT_EQ(originOf("about:blank"), "");
  EXPECT_EQ(originOf(""), "");
}

}  // namespace
}  // namespace zendrava::platform
