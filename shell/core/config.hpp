// The compiled-in application configuration: window, security policy, capability, package
// information and the embedded asset set. Built once per run by buildAppConfig.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/assets.hpp"
#include "core/result.hpp"

namespace zendrava {

struct SemanticVersion {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::string preRelease;     // empty when none
  std::string buildMetadata;  // empty when none
  bool operator==(const SemanticVersion&) const = default;
};

struct Url {
  std::string scheme;  // "http"
  std::string host;    // "localhost"
  std::optional<std::uint16_t> port;
  std::string path;    // "/" at least
  std::string text() const;
};

Result<SemanticVersion> parseSemanticVersion(std::string_view text);
Result<Url> parseUrl(std::string_view text);

struct WindowConfig {
  std::string label;
  bool create = true;
  std::string url;  // page of the app scheme, "index.html"
  std::string title;
  double width = 0, height = 0;
  std::optional<double> minWidth, minHeight, maxWidth, maxHeight;
  std::optional<double> x, y;  // none: centred
  bool center = true;
  bool resizable = true, maximizable = true, minimizable = true, closable = true;
  bool fullscreen = false, maximized = false;
  bool focus = true, focusable = true;
  bool visible = true, decorations = true, shadow = true, transparent = false;
  bool alwaysOnTop = false, alwaysOnBottom = false, visibleOnAllWorkspaces = false;
  bool contentProtected = false, skipTaskbar = false;
  bool dragDropEnabled = true;   // the shell handles files dropped onto the window
  bool incognito = false;
  bool zoomHotkeysEnabled = false;
  std::optional<bool> devtools;  // not set
  bool linkPreviews = true;
};

struct CspDirective {
  std::string name;
  std::string sources;  // sources separated by single spaces
};

struct CommandGroup {
  std::string module;
  std::vector<std::string> commands;
};

struct Capability {
  std::string identifier;
  std::vector<std::string> windows;      // window labels it applies to
  std::vector<std::string> permissions;  // permission sets granted
  std::vector<CommandGroup> allowed;     // the commands those sets allow, by module
  std::size_t commandCount() const;
  bool allows(std::string_view window, std::string_view module, std::string_view command) const;
};

// One permission of the shell's catalogue ("window:allow-title", "window:default", …).
struct Permission {
  std::string identifier;
  std::vector<std::string> commandsAllowed;
  std::vector<std::string> commandsDenied;
  std::vector<std::string> includes;  // for a default set: the permissions it groups
};

struct SecurityConfig {
  std::vector<CspDirective> csp;  // in this order
  bool freezePrototype = true;
  std::string ipcPattern = "brownfield";
  std::vector<std::pair<std::string, std::string>> extraHeaders;  // none
  std::vector<Capability> capabilities;
};

struct WindowIcon {
  std::uint32_t width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

struct PackageInfo {
  std::string productName;
  SemanticVersion version;
  std::vector<std::string> authors;
  std::string description;
  std::string crateName;  // internal package name
};

struct AppConfig {
  std::string productName;
  std::string version;  // as written; the parsed form is package.version
  std::string identifier;
  std::vector<WindowConfig> windows;
  SecurityConfig security;
  Url devUrl;  // development builds only
  std::string frontendDist;
  std::vector<std::string> bundleIcons;
  PackageInfo package;
  WindowIcon defaultIcon;
  AssetProvider assets;
};

// The shell's permission catalogue: per core module an allow and a deny permission for each
// command and the module's default set, and the logging module's manifest.
std::vector<Permission> permissionCatalogue();

// The commands that the core default permission sets allow, by module (92 in all).
std::vector<CommandGroup> coreDefaultCommands();

// "script-src 'self' …; style-src …": directives in order, name alone when it has no sources.
std::string cspHeaderText(const std::vector<CspDirective>& directives);

}  // namespace zendrava
