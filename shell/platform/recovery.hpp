// What the window does when its web process ends underneath it (a crash, the out-of-memory
// killer): it reloads the page the learner was on and the page says in a line what happened;
// if the process ends again within a short time, a plain error page with a reload button is
// shown instead, so a page that kills its process every time does not loop. Pure, so it is
// tested without a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zendrava::platform {

enum class Recovery { ReloadWithNotice, ShowErrorPage };

class CrashRecovery {
 public:
  // A second end within this time of the one before shows the error page.
  static constexpr std::int64_t kRepeatMicroseconds = 30'000'000;

  // `now` on a monotonic clock, in microseconds.
  Recovery onTermination(std::int64_t now);

 private:
  std::optional<std::int64_t> last_;
};

// The page to go back to: the web view's last address when it is one of the app's pages,
// otherwise the home page.
std::string pageToRestore(std::string_view lastAddress);

// The name under which the reloaded page finds what happened, "crashed" or "out-of-memory".
inline constexpr std::string_view kReloadNoticeName = "__ZENDRAVA_RELOADED__";

// The script, run at the start of the reloaded page only, that leaves that word for it.
std::string reloadNoticeScript(bool outOfMemory);

// The plain page shown in place of `page` after a repeated end; its button loads `page` anew.
std::string errorPage(std::string_view page);

}  // namespace zendrava::platform
