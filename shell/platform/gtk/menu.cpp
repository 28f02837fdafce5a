/*
 * Builds the menu bar and ties each entry to an action on the window or the web view.
 * buildStandardMenuBar makes the menus with submenu and fills them with item, which gives every
 * action to its entry's signal connection. The actions hold plain pointers to the window and the
 * view, so both must stay valid as long as the entries can be activated.
 */
#include "platform/gtk/menu.hpp"

#include <functional>
#include <memory>
#include <utility>

#include "platform/gtk/signals.hpp"

namespace zendrava::platform {
namespace {

using Action = std::function<void()>;

void runAction(GtkMenuItem*, Action* action) { (*action)(); }

void focusPage(GtkMenuShell*, WebKitWebView* view) { gtk_widget_grab_focus(GTK_WIDGET(view)); }

// An empty action gives a greyed entry without a handler; passing nullptr as the action does this.
GtkWidget* item(GtkWidget* menu, const char* label, Action action) {
  GtkWidget* entry = gtk_menu_item_new_with_label(label);  // plain label: no mnemonic
  if (action) {
    // The connection owns the heap copy of the action and deletes it when the entry goes, so the
    // action lives exactly as long as it can be called.
    connect(GTK_MENU_ITEM(entry), signals::activate, runAction, std::make_unique<Action>(std::move(action)));
  } else {
    gtk_widget_set_sensitive(entry, FALSE);  // no Linux counterpart
  }
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry);
  return entry;
}

void separator(GtkWidget* menu) { gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new()); }

// Adds a titled entry to the bar and returns the menu under it, not the entry, because the menu is
// what item and separator append to.
GtkWidget* submenu(GtkWidget* bar, const char* title) {
  GtkWidget* top = gtk_menu_item_new_with_label(title);
  GtkWidget* menu = gtk_menu_new();
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(top), menu);
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), top);
  return menu;
}

bool isFullscreen(GtkWindow* window) {
  // There is no GdkWindow until the widget is realized; such a window counts as not full screen.
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
  return gdk && (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_FULLSCREEN);
}

bool isMaximized(GtkWindow* window) { return gtk_window_is_maximized(window); }

}  // namespace

void keepKeysForThePage() {
  GtkSettings* settings = gtk_settings_get_default();
  // An empty accelerator string turns the key off. The setting belongs to the default GtkSettings
  // object, so it affects the whole process and not one window. Without a default screen there are
  // no settings and nothing is done.
  if (settings) g_object_set(settings, "gtk-menu-bar-accel", "", nullptr);
}

GtkWidget* buildStandardMenuBar(GtkWindow* window, WebKitWebView* view, const AboutInfo& about) {
  // The bar comes back with a floating reference, which the container it is put in takes over.
  GtkWidget* bar = gtk_menu_bar_new();
  const std::string product = about.productName;

  GtkWidget* app = submenu(bar, product.c_str());
  // Captures `about` by value, since the caller's reference may be gone when the entry is clicked.
  // The logo is still a borrowed pointer in that copy, so the pixbuf must outlive the menu.
  item(app, ("About " + product).c_str(), [window, about] {
    gtk_show_about_dialog(window, "program-name", about.productName.c_str(), "version",
                          about.version.c_str(), "comments", about.description.c_str(), "logo",
                          about.logo, "modal", TRUE, nullptr);
  });
  separator(app);
  item(app, "Services", nullptr);
  separator(app);
  // Hiding is done by minimizing, so the window can be brought back from the desktop.
  item(app, ("Hide " + product).c_str(), [window] { gtk_window_iconify(window); });
  item(app, "Hide Others", nullptr);
  separator(app);
  // Asks the window to close as its close button would, so a delete-event handler still has its
  // say; the process is not ended here.
  item(app, ("Quit " + product).c_str(), [window] { gtk_window_close(window); });

  GtkWidget* file = submenu(bar, "File");
  item(file, "Close Window", [window] { gtk_window_close(window); });

  GtkWidget* edit = submenu(bar, "Edit");
  // Makes one action per editing command. Only the pointer to the command name is kept, which is
  // fine for WebKit's macros because they are string literals.
  auto editing = [view](const char* command) {
    return [view, command] { webkit_web_view_execute_editing_command(view, command); };
  };
  item(edit, "Undo", editing(WEBKIT_EDITING_COMMAND_UNDO));
  item(edit, "Redo", editing(WEBKIT_EDITING_COMMAND_REDO));
  separator(edit);
  item(edit, "Cut", editing(WEBKIT_EDITING_COMMAND_CUT));
  item(edit, "Copy", editing(WEBKIT_EDITING_COMMAND_COPY));
  item(edit, "Paste", editing(WEBKIT_EDITING_COMMAND_PASTE));
  item(edit, "Select All", editing(WEBKIT_EDITING_COMMAND_SELECT_ALL));

  GtkWidget* viewMenu = submenu(bar, "View");
  // The state is read at the click, not remembered, so the toggle stays right when the window
  // manager changed it in between.
  item(viewMenu, "Toggle Full Screen", [window] {
    if (isFullscreen(window)) gtk_window_unfullscreen(window);
    else gtk_window_fullscreen(window);
  });

  GtkWidget* windowMenu = submenu(bar, "Window");
  item(windowMenu, "Minimize", [window] { gtk_window_iconify(window); });
  item(windowMenu, "Maximize", [window] {
    if (isMaximized(window)) gtk_window_unmaximize(window);
    else gtk_window_maximize(window);
  });
  separator(windowMenu);
  item(windowMenu, "Close Window", [window] { gtk_window_close(window); });

  // Help has no entries, but its empty menu is still attached to the bar.
  submenu(bar, "Help");

  // A click on the bar must not leave the keyboard focus away from the page.
  connect(GTK_MENU_SHELL(bar), signals::deactivate, focusPage, view);
  return bar;
}

}  // namespace zendrava::platform
