// Saves every download a page starts in the user's Downloads folder under its suggested name,
// never overwriting a file that is already there.
#pragma once

#include <webkit2/webkit2.h>

#include <set>
#include <string>

namespace zendrava::platform {

class DownloadSaver {
 public:
  // Connects to the context's "download-started"; the saver must outlive the context.
  void attach(WebKitWebContext* context);

 private:
  static void onStarted(WebKitWebContext*, WebKitDownload* download, DownloadSaver* self);
  static gboolean onDecideDestination(WebKitDownload* download, const char* suggested, DownloadSaver* self);
  static void onFinished(WebKitDownload* download, DownloadSaver* self);
  static void onFailed(WebKitDownload* download, GError* error, DownloadSaver* self);

  // Paths handed to downloads still running: two at once never get the same free name.
  std::set<std::string> reserved_;
};

// XDG Downloads folder, or ~/Downloads when none is configured; created when missing.
std::string downloadsFolder();

}  // namespace zendrava::platform
