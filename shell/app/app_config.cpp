// The compiled-in configuration, value by value.
#include "app/app_main.hpp"
#include "core/window_icon.hpp"

namespace zendrava {

namespace {

// buildAppConfig takes the parsed value of this text and of kDevServer with no error path of its
// own, so both have to stay parseable.
constexpr std::string_view kVersion = "0.1.0";
constexpr std::string_view kDevServer = "http://localhost:3000";

// The label "main" is also the name that the capability in security() lists, so a rename has to be
// made in both places.
WindowConfig mainWindow() {
  WindowConfig w;
  w.label = "main";
  w.create = true;
  w.url = "index.html";
  w.title = "Zendrava";
  w.width = 1280;
  w.height = 820;
  w.minWidth = 960;
  w.minHeight = 640;
  w.center = true;
  w.resizable = w.maximizable = w.minimizable = w.closable = true;
  w.fullscreen = w.maximized = false;
  w.focus = w.focusable = true;
  w.visible = w.decorations = w.shadow = true;
  w.transparent = false;
  w.alwaysOnTop = w.alwaysOnBottom = w.visibleOnAllWorkspaces = false;
  w.contentProtected = w.skipTaskbar = false;
  w.dragDropEnabled = true;
  w.incognito = false;
  w.zoomHotkeysEnabled = false;
  w.linkPreviews = true;
  return w;
}

// The directives are a base, not the final header: for an .html answer, answerRequest passes them
// to pagePolicy with the page's script hashes and a nonce source. Under CSP, 'self' alone does not
// allow inline scripts.
SecurityConfig security() {
  SecurityConfig s;
  s.csp = {
      {"base-uri", "'self'"},
      // The bridge is a message handler of the web view: it has the "ipc:" scheme and no HTTP
      // origin, so no loopback address is named here for page script to reach.
      {"connect-src", "'self' ipc:"},
      {"default-src", "'self'"},
      {"font-src", "'self' data:"},
      {"form-action", "'none'"},
      {"frame-ancestors", "'none'"},
      {"img-src", "'self' data: blob:"},
      {"object-src", "'none'"},
      {"script-src", "'self'"},
      {"style-src", "'self' 'unsafe-inline'"},
  };
  s.freezePrototype = true;
  s.ipcPattern = "brownfield";
  // Allowed here does not mean handled: Builder::handlesCommand returns false whatever the name.
  s.capabilities = {Capability{"default", {"main"}, {"core:default"}, coreDefaultCommands()}};
  return s;
}

}  // namespace

// The designated initializers must follow the order in which AppConfig declares its members, or
// C++20 rejects them.
AppConfig buildAppConfig(const AssetSet& assets) {
  const SemanticVersion version = parseSemanticVersion(kVersion).value();
  Url devUrl = parseUrl(kDevServer).value();
  return AppConfig{
      .productName = "Zendrava",
      .version = std::string(kVersion),
      .identifier = "com.zendrava.desktop",
      .windows = {mainWindow()},
      .security = security(),
      .devUrl = std::move(devUrl),
      .frontendDist = "../out",
      .bundleIcons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
                      "icons/icon.ico"},
      .package = {.productName = "Zendrava",
                  .version = version,
                  .authors = {"Zendrava"},
                  .description = "Zendrava desktop app",
                  .crateName = "zendrava"},
      .defaultIcon = defaultWindowIcon(),
      .assets = AssetProvider(assets),
  };
}

}  // namespace zendrava
