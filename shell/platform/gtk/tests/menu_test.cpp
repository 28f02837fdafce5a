// The standard menu bar: its menus and entries, and that no key chord is taken from the page.
// Needs a display (CTest gives it one of its own).
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>
#include <vector>

#include "platform/gtk/menu.hpp"

namespace zendrava::platform {
namespace {

// What the tests compare of one menu entry, copied out of its widgets by describe.
struct Entry {
  std::string label;  // "" for a separator
  bool sensitive = true;
  bool underline = false;
  // 0 when the label carries no shortcut key.
  guint accelKey = 0;
};

// Lists a bar's or menu's items in order. Only the list is freed; the widgets still belong to
// their container, so the pointers are good until the window is destroyed.
std::vector<GtkWidget*> children(GtkWidget* shell) {
  std::vector<GtkWidget*> out;
  GList* list = gtk_container_get_children(GTK_CONTAINER(shell));
  for (GList* it = list; it; it = it->next) out.push_back(GTK_WIDGET(it->data));
  g_list_free(list);
  return out;
}

Entry describe(GtkWidget* item) {
  Entry entry;
  // Must come before the label is read, since a separator has no label child. It keeps the
  // defaults, so its text is "".
  if (GTK_IS_SEPARATOR_MENU_ITEM(item)) return entry;
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(item));
  entry.label = gtk_label_get_text(GTK_LABEL(child));
  entry.underline = gtk_label_get_use_underline(GTK_LABEL(child));
  entry.sensitive = gtk_widget_get_sensitive(item);
  // Menu items made with a plain label get a GtkAccelLabel, which can show a shortcut beside the
  // text, so its key is read too.
  if (GTK_IS_ACCEL_LABEL(child)) {
    GdkModifierType mods{};
    gtk_accel_label_get_accel(GTK_ACCEL_LABEL(child), &entry.accelKey, &mods);
  }
  return entry;
}

// Gives each test a fresh, shown window laid out with the bar on top and the web view below it.
class MenuBar : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "no display"; }

  void SetUp() override {
    window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    // Called before the window exists, so no bar is ever shown with GTK's default key still set.
    keepKeysForThePage();
    bar = buildStandardMenuBar(window, view, {"Zendrava", "0.1.0", "Zendrava desktop app", nullptr});
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), GTK_WIDGET(view), TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(window), box);
    // Showing the window also realizes it, and windowTakes needs the GdkWindow that this creates.
    gtk_widget_show_all(GTK_WIDGET(window));
    // The page holds the focus, as in normal use, so a key taken by the window would really be
    // taken from the page.
    gtk_widget_grab_focus(GTK_WIDGET(view));
  }
  // Destroying the window also destroys the box, the bar and the view in it, so they need no
  // clean-up of their own.
  void TearDown() override { gtk_widget_destroy(GTK_WIDGET(window)); }

  // Whether the window itself (its accelerators, mnemonics or the menu-bar key) would take a key
  // before the focused web view sees it.
  bool windowTakes(guint keyval, GdkModifierType state) {
    GdkDisplay* display = gdk_display_get_default();
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    // Finds the hardware key for the key value, because GTK matches shortcuts by key code and
    // keyboard layout as well as by value.
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count);
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // The event owns a reference to its window, which gdk_event_free drops; without the extra
    // reference the window would lose one it still needs.
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(window))));
    event->key.keyval = keyval;
    event->key.state = state;
    // A layout without this key gives no entries, and the code falls back to 0 instead of reading
    // an empty array.
    event->key.hardware_keycode = count > 0 ? static_cast<guint16>(keys[0].keycode) : 0;
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    g_free(keys);
    // Hands the event straight to the window's accelerators and mnemonics; it is not queued, so no
    // main loop has to run.
    const bool taken = gtk_window_activate_key(window, &event->key);
    gdk_event_free(event);
    // A selected item in the bar counts as taken too, even when the call above reported nothing.
    return taken || gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(bar)) != nullptr;
  }

  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;
  GtkWidget* bar = nullptr;
};

TEST_F(MenuBar, HasTheStandardMenusWithPlainLabels) {
  // An empty string stands for a separator, matching what describe returns for one.
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
      {"Zendrava", {"About Zendrava", "", "Services", "", "Hide Zendrava", "Hide Others", "", "Quit Zendrava"}},
      {"File", {"Close Window"}},
      {"Edit", {"Undo", "Redo", "", "Cut", "Copy", "Paste", "Select All"}},
      {"View", {"Toggle Full Screen"}},
      {"Window", {"Minimize", "Maximize", "", "Close Window"}},
      {"Help", {}},
  };
  const std::vector<GtkWidget*> menus = children(bar);
  // Stops the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(menus.size(), expected.size());
  for (std::size_t m = 0; m < menus.size(); ++m) {
    const Entry top = describe(menus[m]);
    EXPECT_EQ(top.label, expected[m].first);
    EXPECT_FALSE(top.underline) << top.label;
    GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(menus[m]));
    // Holds for Help as well: it must have a menu, though an empty one. The test stops here on
    // null, since children needs a real container.
    ASSERT_NE(submenu, nullptr) << top.label;
    std::vector<std::string> labels;
    for (GtkWidget* item : children(submenu)) {
      const Entry entry = describe(item);
      labels.push_back(entry.label);
      EXPECT_FALSE(entry.underline) << entry.label;
      EXPECT_EQ(entry.accelKey, 0u) << entry.label << " shows a shortcut";
    }
    // Comparing whole lists checks the order and the places of the separators, not just that each
    // entry exists.
    EXPECT_EQ(labels, expected[m].second) << top.label;
  }
}

TEST_F(MenuBar, LeavesEveryKeyChordToThePage) {
  gchar* accel = nullptr;
  // g_object_get returns a new copy of the string, hence the g_free below. The value tested is the
  // one SetUp left through keepKeysForThePage.
  g_object_get(gtk_settings_get_default(), "gtk-menu-bar-accel", &accel, nullptr);
  EXPECT_STREQ(accel, "");
  g_free(accel);

  struct Chord {
    guint key;
    GdkModifierType state;
  };
  // Covers the menu key, the usual editing, quit and close shortcuts, and the zoom keys. Redo uses
  // the capital Z because Shift changes the key value as well as the state.
  const Chord chords[] = {
      {GDK_KEY_F10, GdkModifierType(0)},          {GDK_KEY_c, GDK_CONTROL_MASK},
      {GDK_KEY_v, GDK_CONTROL_MASK},              {GDK_KEY_x, GDK_CONTROL_MASK},
      {GDK_KEY_a, GDK_CONTROL_MASK},              {GDK_KEY_z, GDK_CONTROL_MASK},
      {GDK_KEY_Z, GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK)},
      {GDK_KEY_q, GDK_CONTROL_MASK},              {GDK_KEY_w, GDK_CONTROL_MASK},
      {GDK_KEY_plus, GDK_CONTROL_MASK},           {GDK_KEY_minus, GDK_CONTROL_MASK},
      {GDK_KEY_0, GDK_CONTROL_MASK},
  };
  // EXPECT keeps going after a failure, so one run names every chord that is taken.
  for (const Chord& chord : chords)
    EXPECT_FALSE(windowTakes(chord.key, chord.state)) << gdk_keyval_name(chord.key) << " state " << chord.state;
  // Alt with every letter: the menus have no mnemonics (Alt is a typing layer).
  for (guint key = GDK_KEY_a; key <= GDK_KEY_z; ++key) {
    // The key values from a to z are consecutive, so the loop meets each letter once.
    EXPECT_FALSE(windowTakes(key, GDK_MOD1_MASK)) << "Alt+" << gdk_keyval_name(key);
    // Shift is added to the state only; the key value stays the lower-case letter.
    EXPECT_FALSE(windowTakes(key, GdkModifierType(GDK_MOD1_MASK | GDK_SHIFT_MASK))) << "Alt+Shift+" << gdk_keyval_name(key);
  }
}

}  // namespace
}  // namespace zendrava::platform
