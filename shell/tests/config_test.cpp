/*
 * Pins the values of the built configuration and the rules of the parsers and the IPC check that
 * work with it. The tests of the configuration read one shared object, so they depend on neither
 * order nor each other. The parser tests need no configuration, while the bridge test runs against
 * the real capability, so a change to the granted commands can alter its results.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/app_main.hpp"
#include "core/ipc.hpp"

namespace zendrava {
namespace {

const AppConfig& config() {
  // Built on the first call and then shared; it is const, so no test can change what another one
  // reads.
  static const AppConfig c = buildAppConfigOnThread(embeddedAssetSet());
  return c;
}

TEST(AppConfiguration, ProductAndPackage) {
  const AppConfig& c = config();
  EXPECT_EQ(c.productName, "Zendrava");
  EXPECT_EQ(c.version, "0.1.0");
  EXPECT_EQ(c.identifier, "com.zendrava.desktop");
  EXPECT_EQ(c.package.productName, "Zendrava");
  EXPECT_EQ(c.package.version, (SemanticVersion{0, 1, 0, "", ""}));
  EXPECT_EQ(c.package.authors, std::vector<std::string>{"Zendrava"});
  EXPECT_EQ(c.package.description, "Zendrava desktop app");
  EXPECT_EQ(c.package.crateName, "zendrava");
  EXPECT_EQ(c.frontendDist, "../out");
  EXPECT_EQ(c.bundleIcons, (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                                                     "icons/icon.icns", "icons/icon.ico"}));
  EXPECT_EQ(c.devUrl.scheme, "http");
  EXPECT_EQ(c.devUrl.host, "localhost");
  EXPECT_EQ(c.devUrl.port, 3000);
  // Compares addresses, not contents: the configuration has to refer to the set it was given and
  // not to a copy.
  EXPECT_EQ(&c.assets.set(), &embeddedAssetSet());
}

TEST(AppConfiguration, MainWindow) {
  // Stops the test if the count is wrong, since the next line takes the first window.
  ASSERT_EQ(config().windows.size(), 1u);
  const WindowConfig& w = config().windows[0];
  EXPECT_EQ(w.label, "main");
  EXPECT_TRUE(w.create);
  EXPECT_EQ(w.url, "index.html");
  EXPECT_EQ(w.title, "Zendrava");
  EXPECT_EQ(w.width, 1280);
  EXPECT_EQ(w.height, 820);
  EXPECT_EQ(w.minWidth, 960);
  EXPECT_EQ(w.minHeight, 640);
  EXPECT_FALSE(w.maxWidth || w.maxHeight || w.x || w.y);
  EXPECT_TRUE(w.center);
  EXPECT_TRUE(w.resizable && w.maximizable && w.minimizable && w.closable);
  // The flags are joined into one condition, so a failure says that one of them differs but not
  // which.
  EXPECT_FALSE(w.fullscreen || w.maximized || w.transparent || w.alwaysOnTop || w.alwaysOnBottom ||
               w.visibleOnAllWorkspaces || w.contentProtected || w.skipTaskbar || w.incognito);
  EXPECT_TRUE(w.focus && w.focusable && w.visible && w.decorations && w.shadow && w.dragDropEnabled && w.linkPreviews);
  EXPECT_FALSE(w.zoomHotkeysEnabled);
  // Expects the setting to be absent, which is different from being set to false.
  EXPECT_FALSE(w.devtools.has_value());
}

TEST(AppConfiguration, SecurityPolicyInOrder) {
  const SecurityConfig& s = config().security;
  // Compared as one text, so the order of the directives counts. script-src holds only 'self' at
  // this stage; the hashes of the scripts are added when a page is answered.
  EXPECT_EQ(cspHeaderText(s.csp),
            "base-uri 'self'; connect-src 'self' ipc:; default-src 'self'; font-src 'self' data:; "
            "form-action 'none'; frame-ancestors 'none'; img-src 'self' data: blob:; object-src 'none'; "
            "script-src 'self'; style-src 'self' 'unsafe-inline'");
  EXPECT_TRUE(s.freezePrototype);
  EXPECT_EQ(s.ipcPattern, "brownfield");
  EXPECT_TRUE(s.extraHeaders.empty());
}

TEST(AppConfiguration, CapabilityAllows92CommandsByModule) {
  ASSERT_EQ(config().security.capabilities.size(), 1u);
  const Capability& cap = config().security.capabilities[0];
  EXPECT_EQ(cap.windows, std::vector<std::string>{"main"});
  EXPECT_EQ(cap.permissions, std::vector<std::string>{"core:default"});
  EXPECT_EQ(cap.commandCount(), 92u);
  std::map<std::string, std::size_t> byModule;
  // Assigns instead of adding, so a module split over two groups would show only the count of the
  // last one and fail the comparison. The nine counts below add up to the 92 checked above.
  for (const CommandGroup& g : cap.allowed) byModule[g.module] = g.commands.size();
  EXPECT_EQ(byModule, (std::map<std::string, std::size_t>{{"app", 8}, {"event", 4}, {"image", 5}, {"menu", 22}, {"path", 8},
                                                         {"resources", 1}, {"tray", 12}, {"webview", 4}, {"window", 28}}));
  EXPECT_TRUE(cap.allows("main", "window", "title"));
  EXPECT_FALSE(cap.allows("other", "window", "title"));
  // A command the capability does not list is refused even in a granted module and window.
  EXPECT_FALSE(cap.allows("main", "window", "close"));
  EXPECT_FALSE(cap.allows("main", "fs", "read_file"));

  // Catalogue: an allow and a deny per command, a default per module, the logging manifest.
  const std::vector<Permission> catalogue = permissionCatalogue();
  // This comes to 194 entries.
  EXPECT_EQ(catalogue.size(), 92u * 2 + 9 + 1);
}

TEST(AppConfiguration, DefaultIconIsA32By32RgbaImage) {
  const WindowIcon& icon = config().defaultIcon;
  EXPECT_EQ(icon.width, 32u);
  EXPECT_EQ(icon.height, 32u);
  // 32 x 32 pixels of four bytes make 4096. The test stops here on any other size, because the
  // reads below would go past the end of the data.
  ASSERT_EQ(icon.rgba.size(), 4096u);
  // Rows follow one another from the top, so pixel (16, 1) starts at byte (32 + 16) * 4 = 192.
  // Offsets 0, 1 and 3 from there are red, green and alpha.
  auto pixel = [&](int x, int y) { return &icon.rgba[(y * 32 + x) * 4]; };
  EXPECT_EQ(pixel(0, 0)[3], 0);      // rounded corner: transparent
  EXPECT_EQ(pixel(16, 1)[3], 255);   // the red square's edge
  EXPECT_GT(pixel(16, 1)[0], 180);
  EXPECT_LT(pixel(16, 1)[1], 80);
  EXPECT_GT(pixel(16, 20)[1], 200);  // the mascot's light face
}

// The bad inputs cover missing parts, leading zeros, empty identifiers after "-" or "+", trailing
// text, and a number too large for 64 bits.
TEST(SemanticVersion, Parsing) {
  const auto full = parseSemanticVersion("1.22.333-alpha.1+build.5");
  ASSERT_TRUE(full.ok());
  EXPECT_EQ(full.value(), (SemanticVersion{1, 22, 333, "alpha.1", "build.5"}));
  for (const char* bad : {"", "1", "1.2", "1.2.", "01.2.3", "1.02.3", "1.2.3-", "1.2.3+", "1.2.3-a..b", "a.b.c", "1.2.3 ",
                          "1.2.3.4", "99999999999999999999.0.0"}) {
    const auto r = parseSemanticVersion(bad);
    // Stops before the error is read, since an accepted version would have none.
    ASSERT_FALSE(r.ok()) << bad;
    EXPECT_FALSE(r.error().message.empty()) << bad;
  }
}

// Scheme and host are lowered and a missing path becomes "/". The refused ports are one that is
// not a number and 99999, which is above the highest port, 65535.
TEST(DevelopmentUrl, Parsing) {
  const auto ok = parseUrl("HTTP://LocalHost:3000");
  ASSERT_TRUE(ok.ok());
  EXPECT_EQ(ok->text(), "http://localhost:3000/");
  EXPECT_EQ(parseUrl("http://localhost/next/")->path, "/next/");
  for (const char* bad : {"localhost:3000", "://x", "http://", "http://:3000", "http://localhost:99999", "http://localhost:x",
                          "ht tp://x"})
    EXPECT_FALSE(parseUrl(bad).ok()) << bad;
}

bool registered(std::string_view command) { return command == "window:title"; }

// Refused cases differ from the accepted one in a single respect, so each expected text belongs to
// one check. "window:close" is neither granted nor registered and yields the capability's message,
// which shows that the grant is checked before the registry.
TEST(IpcBridge, RefusesWrongOriginKeyOrCommand) {
  const SecurityConfig& s = config().security;
  const std::string key = "0123456789abcdefghij";
  struct Case {
    IpcMessage message;
    bool (*registry)(std::string_view);
    bool accepted;
    const char* error;
  };
  const Case cases[] = {
      {{"zendrava://localhost", "main", "window:title", key}, nullptr, false, "command window:title not found"},
      {{"zendrava://localhost", "main", "window:title", key}, registered, true, ""},
      {{"https://evil.example", "main", "window:title", key}, registered, false, "IPC is not allowed from this origin"},
      {{"zendrava://localhost.evil", "main", "window:title", key}, registered, false, "IPC is not allowed from this origin"},
      {{"zendrava://localhost", "main", "window:title", "0123456789abcdefghiJ"}, registered, false, "invalid invoke key"},
      {{"zendrava://localhost", "main", "window:title", ""}, registered, false, "invalid invoke key"},
      {{"zendrava://localhost", "main", "window:title", key + "x"}, registered, false, "invalid invoke key"},
      {{"zendrava://localhost", "main", "window:close", key}, registered, false, "command window:close not allowed by the capability"},
      {{"zendrava://localhost", "other", "window:title", key}, registered, false, "command window:title not allowed by the capability"},
      {{"zendrava://localhost", "main", "title", key}, registered, false, "command title not allowed"},
  };
  for (const Case& c : cases) {
    const Result<void> v = checkIpcMessage(s, key, c.message, c.registry);
    EXPECT_EQ(v.ok(), c.accepted) << c.message.command << " " << c.message.origin;
    // An accepted message gives an empty text, so one comparison serves both outcomes.
    const std::string error = v ? "" : v.error().message;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(error.find(key), std::string::npos);  // the key is never echoed
  }
  // With no key at all on the shell side nothing is accepted, even an empty key from the page.
  EXPECT_FALSE(checkIpcMessage(s, "", {"zendrava://localhost", "main", "window:title", ""}, registered).ok());
}

// These check the result only, not the time taken. Two empty strings compare equal, which is why
// the bridge has to refuse an empty key of its own by a separate check.
TEST(IpcBridge, ConstantTimeEquality) {
  EXPECT_TRUE(constantTimeEqual("abc", "abc"));
  EXPECT_FALSE(constantTimeEqual("abc", "abd"));
  EXPECT_FALSE(constantTimeEqual("abc", "ab"));
  EXPECT_FALSE(constantTimeEqual("", "a"));
  EXPECT_TRUE(constantTimeEqual("", ""));
}

}  // namespace
}  // namespace zendrava
