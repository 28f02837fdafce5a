// The standard menu bar of the window: application menu, File, Edit, View, Window, Help.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace zendrava::platform {

struct AboutInfo {
  std::string productName;
  std::string version;
  std::string description;
  GdkPixbuf* logo = nullptr;  // borrowed; may be null
};

// Labels carry no mnemonics and items no accelerators, so every key chord (Ctrl+C, Alt+letter,
// F10) reaches the page, where Alt is a typing layer. Items act on the window or the web view.
GtkWidget* buildStandardMenuBar(GtkWindow* window, WebKitWebView* view, const AboutInfo& about);

// Keeps GTK from opening the menu bar with a key of its own (F10 by default).
void keepKeysForThePage();

}  // namespace zendrava::platform
