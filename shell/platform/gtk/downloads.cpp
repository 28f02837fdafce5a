/*
 * Picks a free file name for each download of a web context and keeps it reserved while the
 * download runs. Once attached, onStarted hooks three handlers to every new download.
 * onDecideDestination chooses the path, records it in the saver's reserved set and on the download
 * object itself, and onFinished reads it back from there to release it.
 */
#include "platform/gtk/downloads.hpp"

#include <glib/gstdio.h>

#include "platform/download_name.hpp"
#include "platform/gtk/glib_ownership.hpp"
#include "platform/gtk/signals.hpp"

namespace zendrava::platform {
namespace {

constexpr const char* kPathKey = "zendrava-destination";

}  // namespace

std::string downloadsFolder() {
  // This string belongs to GLib and is not freed, while the built fallback path is ours and goes
  // through ownedText.
  const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  // GLib answers the home folder itself when user-dirs.dirs names none; never save loose there.
  std::string folder = configured && g_strcmp0(configured, g_get_home_dir()) != 0
                           ? configured
                           : ownedText(g_build_filename(g_get_home_dir(), "Downloads", nullptr));
  // An existing folder counts as success. On failure the path is returned all the same, so the
  // trouble shows up again when a download tries to write there.
  if (g_mkdir_with_parents(folder.c_str(), 0755) != 0)
    g_printerr("zendrava: cannot create the downloads folder %s: %s\n", folder.c_str(), g_strerror(errno));
  return folder;
}

void DownloadSaver::attach(WebKitWebContext* context) {
  connect(context, signals::downloadStarted, onStarted, this);
}

void DownloadSaver::onStarted(WebKitWebContext*, WebKitDownload* download, DownloadSaver* self) {
  // A second guard: a file that appears after the name was chosen makes the download fail instead
  // of being replaced.
  webkit_download_set_allow_overwrite(download, FALSE);
  connect(download, signals::decideDestination, onDecideDestination, self);
  connect(download, signals::finished, onFinished, self);
  connect(download, signals::failed, onFailed, self);
}

gboolean DownloadSaver::onDecideDestination(WebKitDownload* download, const char* suggested,
                                            DownloadSaver* self) {
  const std::string folder = downloadsFolder();
  // A missing suggestion becomes "" and so "download". If "a.txt" is on disk and "a (1).txt" is
  // reserved by a running download, the result is "a (2).txt".
  const std::string name = freeFileName(plainFileName(suggested ? suggested : ""), [&](const std::string& n) {
    const std::string path = ownedText(g_build_filename(folder.c_str(), n.c_str(), nullptr));
    return self->reserved_.count(path) > 0 || g_file_test(path.c_str(), G_FILE_TEST_EXISTS);
  });
  const std::string path = ownedText(g_build_filename(folder.c_str(), name.c_str(), nullptr));
  GlibError error;
  const std::string uri = ownedText(g_filename_to_uri(path.c_str(), nullptr, error.out()));
  if (uri.empty()) {
    g_printerr("zendrava: cannot save a download as %s: %s\n", path.c_str(), messageOf(error).c_str());
    // Nothing has been reserved or stored at this point, so onFinished finds no path and has
    // nothing to release. TRUE tells WebKit the signal was handled.
    webkit_download_cancel(download);
    return TRUE;
  }
  self->reserved_.insert(path);
  // The download owns this copy of the path and frees it with itself, so the handlers need no
  // lookup table of their own.
  g_object_set_data_full(G_OBJECT(download), kPathKey, g_strdup(path.c_str()), g_free);
  webkit_download_set_destination(download, uri.c_str());
  return TRUE;
}

void DownloadSaver::onFinished(WebKitDownload* download, DownloadSaver* self) {
  if (auto* path = static_cast<const char*>(g_object_get_data(G_OBJECT(download), kPathKey)))
    self->reserved_.erase(path);
}

void DownloadSaver::onFailed(WebKitDownload* download, GError* error, DownloadSaver*) {
  // "finished" follows and releases the name; the page is told nothing, so say it here.
  const auto* path = static_cast<const char*>(g_object_get_data(G_OBJECT(download), kPathKey));
  // The path is null when the download failed before a destination was set.
  g_printerr("zendrava: download to %s failed: %s\n", path ? path : "(no destination)",
             error ? error->message : "unknown error");
}

}  // namespace zendrava::platform
