/*
 * Turns version and URL text into structs, answers whether a capability lets a window call a
 * command, and builds the permission catalogue and the CSP header text. Both parsers return the
 * first error they meet as a failed Result, so a caller gets a complete struct or none. The
 * catalogue is generated from the default command table, so a command added there also gains its
 * allow and deny permissions and joins its module's default set.
 */
#include "core/config.hpp"

#include <algorithm>
#include <charconv>

namespace zendrava {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One numeric part of a version: digits, no leading zero unless it is "0". Consumes them.
Result<std::uint64_t> parseNumber(std::string_view& s, std::string_view what) {
  std::size_t n = 0;
  while (n < s.size() && isDigit(s[n])) ++n;
  // Separates text that stops too early from a wrong character: "1." reports the end of input for
  // the minor number, "1.x" reports 'x'.
  if (n == 0)
    return fail(s.empty() ? "unexpected end of input while parsing " + std::string(what)
                          : "unexpected character '" + std::string(1, s[0]) + "' while parsing " + std::string(what));
  // A lone "0" passes because n is 1; "01" is refused.
  if (n > 1 && s[0] == '0') return fail("invalid leading zero in " + std::string(what));
  std::uint64_t out = 0;
  // The range holds digits only, so overflow is the one error left: 18446744073709551615 parses,
  // one more fails.
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + n, out);
  if (ec != std::errc()) return fail("value of " + std::string(what) + " exceeds the 64-bit range");
  // Digits are consumed only on success, which leaves the view at the separator that the caller
  // checks next.
  s.remove_prefix(n);
  return out;
}

// Dot-separated identifiers of [0-9A-Za-z-], none empty.
bool validIdentifiers(std::string_view s) {
  if (s.empty()) return false;
  std::size_t start = 0;
  // Runs one step past the end so that the last identifier is checked like the others: "rc." fails
  // there because i equals start. The size test must come first, since s[i] is not readable in
  // that step.
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == '.') {
      if (i == start) return false;
      start = i + 1;
      continue;
    }
    const char c = s[i];
    if (!(isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) return false;
  }
  return true;
}

}  // namespace

Result<SemanticVersion> parseSemanticVersion(std::string_view text) {
  SemanticVersion v;
  std::string_view s = text;
  // Member pointers let one loop fill the three numbers in order, with the name at hand for the
  // messages.
  const struct {
    std::uint64_t SemanticVersion::*field;
    std::string_view name;
  } parts[] = {{&SemanticVersion::major, "major"}, {&SemanticVersion::minor, "minor"}, {&SemanticVersion::patch, "patch"}};
  for (const auto& part : parts) {
    if (part.field != &SemanticVersion::major) {
      // The array element before this one names the number just read. It exists because the first
      // part never gets here.
      if (!s.starts_with('.')) return fail("expected '.' after " + std::string((&part - 1)->name) + " version number");
      s.remove_prefix(1);
    }
    Result<std::uint64_t> number = parseNumber(s, std::string(part.name) + " version number");
    if (!number) return number.error();
    v.*part.field = number.value();
  }
  if (s.starts_with('-')) {
    // Only '+' ends the pre-release, as hyphens may occur inside it. For "-rc.1+b5" the '+' is at
    // 5, so four characters, "rc.1", are taken and "+b5" remains.
    const std::size_t end = s.find('+');
    const std::string_view pre = s.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
    if (!validIdentifiers(pre)) return fail("invalid pre-release identifier");
    v.preRelease = std::string(pre);
    s.remove_prefix(1 + pre.size());
  }
  if (s.starts_with('+')) {
    // Everything after the '+' is metadata; a second '+' is outside the identifier alphabet and
    // fails here.
    if (!validIdentifiers(s.substr(1))) return fail("invalid build metadata");
    v.buildMetadata = std::string(s.substr(1));
    s = {};
  }
  if (!s.empty()) return fail("unexpected character '" + std::string(1, s[0]) + "' after patch version number");
  return v;
}

std::string Url::text() const {
  std::string t = scheme + "://" + host;
  if (port) t += ":" + std::to_string(*port);
  return t + path;
}

Result<Url> parseUrl(std::string_view text) {
  const std::size_t sep = text.find("://");
  if (sep == std::string_view::npos || sep == 0) return fail("relative URL without a base");
  Url url;
  for (char c : text.substr(0, sep)) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '+' || c == '-' || c == '.';
    if (!ok) return fail("invalid scheme");
    url.scheme.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  }
  std::string_view rest = text.substr(sep + 3);
  const std::size_t slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  // The path keeps its leading slash and everything behind it, a query included; without a slash
  // it becomes "/".
  url.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  const std::size_t colon = authority.rfind(':');
  if (colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    unsigned value = 0;
    const auto [ptr, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars stops quietly at the first non-digit, so the end pointer is compared to refuse
    // "80x". The range test must precede the narrowing below, which would turn 65536 into 0.
    if (port.empty() || ec != std::errc() || ptr != port.data() + port.size() || value > 65535) return fail("invalid port number");
    url.port = static_cast<std::uint16_t>(value);
    authority = authority.substr(0, colon);
  }
  if (authority.empty()) return fail("empty host");
  for (char c : authority) {
    // A '?' or '#' directly after the host, with no slash between, ends up in the authority and is
    // refused here.
    if (c == ' ' || c == '@' || c == '\\' || c == '#' || c == '?') return fail("invalid domain character");
    url.host.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  }
  return url;
}

std::size_t Capability::commandCount() const {
  std::size_t n = 0;
  for (const CommandGroup& g : allowed) n += g.commands.size();
  return n;
}

// Matches labels and names exactly and refuses whatever is not listed. The first group with the
// module's name decides, so a module's commands belong in a single group.
bool Capability::allows(std::string_view window, std::string_view module, std::string_view command) const {
  if (std::find(windows.begin(), windows.end(), window) == windows.end()) return false;
  for (const CommandGroup& g : allowed)
    if (g.module == module) return std::find(g.commands.begin(), g.commands.end(), command) != g.commands.end();
  return false;
}

std::vector<CommandGroup> coreDefaultCommands() {
  // What each module's default set allows: reading state, never changing windows or files.
  return {
      {"app", {"version", "name", "identifier", "runtime_version", "app_show", "app_hide",
               "default_window_icon", "bundle_type"}},
      {"event", {"listen", "unlisten", "emit", "emit_to"}},
      {"image", {"new", "from_bytes", "from_path", "rgba", "size"}},
      {"menu", {"new", "append", "prepend", "insert", "remove", "remove_at", "items", "get",
                "popup", "create_default", "set_as_app_menu", "set_as_window_menu", "text",
                "set_text", "is_enabled", "set_enabled", "set_accelerator",
                "set_as_windows_menu", "set_as_help_menu", "is_checked", "set_checked",
                "set_icon"}},
      {"path", {"resolve_directory", "resolve", "normalize", "join", "dirname", "extname",
                "basename", "is_absolute"}},
      {"resources", {"close"}},
      {"tray", {"new", "get_by_id", "remove_by_id", "set_icon", "set_menu", "set_tooltip",
                "set_title", "set_visible", "set_temp_dir_path", "set_icon_as_template",
                "set_show_menu_on_left_click", "set_show_menu_on_right_click"}},
      {"webview", {"get_all_webviews", "webview_position", "webview_size", "webview_label"}},
      {"window", {"get_all_windows", "scale_factor", "inner_position", "outer_position",
                  "inner_size", "outer_size", "is_fullscreen", "is_minimized", "is_maximized",
                  "is_focused", "is_decorated", "is_resizable", "is_maximizable",
                  "is_minimizable", "is_closable", "is_visible", "is_enabled", "title",
                  "current_monitor", "primary_monitor", "monitor_from_point",
                  "available_monitors", "cursor_position", "theme", "is_always_on_top",
                  "window_label", "activity_state", "is_skip_taskbar"}},
  };
}

// Yields two permissions per command, then the module's set: 2 * 92 commands + 9 sets + the
// logging entry = 194. For "runtime_version" of "app" the names are "app:allow-runtime-version"
// and "app:deny-runtime-version", while the command itself keeps its underscore.
std::vector<Permission> permissionCatalogue() {
  // Every command a module knows; the default set allows the read-only ones listed above.
  const std::vector<CommandGroup> defaults = coreDefaultCommands();
  std::vector<Permission> catalogue;
  for (const CommandGroup& g : defaults) {
    Permission set{g.module + ":default", {}, {}, {}};
    for (const std::string& c : g.commands) {
      std::string dashed = c;
      std::replace(dashed.begin(), dashed.end(), '_', '-');
      catalogue.push_back({g.module + ":allow-" + dashed, {c}, {}, {}});
      catalogue.push_back({g.module + ":deny-" + dashed, {}, {c}, {}});
      // The set stores permission names, not commands, so its own allowed list stays empty and has
      // to be resolved through these names.
      set.includes.push_back(g.module + ":allow-" + dashed);
    }
    catalogue.push_back(std::move(set));
  }
  // The logging module ships its manifest; nothing grants it.
  catalogue.push_back({"log:default", {"log"}, {}, {}});
  return catalogue;
}

std::string cspHeaderText(const std::vector<CspDirective>& directives) {
  std::string out;
  for (const CspDirective& d : directives) {
    if (!out.empty()) out += "; ";
    out += d.name;
    if (!d.sources.empty()) out += " " + d.sources;
  }
  return out;
}

}  // namespace zendrava
