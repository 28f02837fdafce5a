/*
 * Chooses what follows the end of a web process and builds the text each choice needs: an address
 * to restore, a script line or a static page. Only the time of the last end is kept between calls.
 */
#include "platform/recovery.hpp"

#include "core/origin.hpp"

namespace zendrava::platform {
namespace {

// Text for an HTML attribute or element: the five characters that could end either escaped.
std::string escapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

Recovery CrashRecovery::onTermination(std::int64_t now) {
  const bool again = last_ && now - *last_ < kRepeatMicroseconds;
  // Stored even when the error page is chosen, so the gap runs from the latest end, not the first:
  // ends at 100, 103 and 105 s give reload, error page, error page.
  last_ = now;
  return again ? Recovery::ShowErrorPage : Recovery::ReloadWithNotice;
}

std::string pageToRestore(std::string_view lastAddress) {
  // An empty address or a blob URL fails this test too and leads to the home page.
  if (onAppOrigin(lastAddress)) return std::string(lastAddress);
  return std::string(kOrigin) + "/";
}

std::string reloadNoticeScript(bool outOfMemory) {
  return "Object.defineProperty(window, \"" + std::string(kReloadNoticeName) + "\", { value: \"" +
         (outOfMemory ? "out-of-memory" : "crashed") + "\" });\n";
}

// Reload is a plain link, so the page needs no script to work.
std::string errorPage(std::string_view page) {
  return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Zendrava</title>"
         "<style>body{font:16px/1.5 system-ui,sans-serif;max-width:34rem;margin:18vh auto;padding:0 1.5rem;"
         "color:#1d1b18;background:#faf8f4}h1{font-size:1.5rem;margin:0 0 .5rem}"
         ".reload{display:inline-block;margin-top:1rem;padding:.5rem 1.25rem;border-radius:999px;"
         "background:#1d1b18;color:#faf8f4;text-decoration:none}</style></head><body>"
         "<h1>The page stopped working</h1>"
         "<p>It stopped twice in a short time, so it was not reloaded again on its own. "
         "Your saved results are kept.</p>"
         "<a class=\"reload\" role=\"button\" href=\"" +
         escapeHtml(page) + "\">Reload</a></body></html>\n";
}

}  // namespace zendrava::platform
