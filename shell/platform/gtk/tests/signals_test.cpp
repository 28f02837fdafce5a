// Every signal the shell connects to is declared with the shape GLib emits it in: the declaring
// type knows the name, and the instance, every argument and the return value are of the types
// GLib passes.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "platform/gtk/signals.hpp"

namespace zendrava::platform {
namespace {

// Whether a value GLib passes as `registered` arrives as the C++ type T of a declaration. An
// object or boxed type must be exactly the one GLib names (a handler for a wider type would
// take a cast the declaration does not show); gint and gboolean are one C type, so either fits.
template <typename T>
bool carries(GType registered) {
  const GType t = registered & ~G_SIGNAL_TYPE_STATIC_SCOPE;
  if constexpr (std::is_void_v<T>) return t == G_TYPE_NONE;
  else if constexpr (std::is_same_v<T, int>) return t == G_TYPE_INT || t == G_TYPE_BOOLEAN;
  else if constexpr (std::is_same_v<T, const gchar*>) return t == G_TYPE_STRING;
  else if constexpr (std::is_same_v<T, GError*>) return t == G_TYPE_ERROR;
  else if constexpr (std::is_same_v<T, WebKitPolicyDecisionType>) return t == WEBKIT_TYPE_POLICY_DECISION_TYPE;
  else if constexpr (std::is_same_v<T, WebKitWebProcessTerminationReason>)
    return t == WEBKIT_TYPE_WEB_PROCESS_TERMINATION_REASON;
  else if constexpr (std::is_same_v<T, WebKitLoadEvent>) return t == WEBKIT_TYPE_LOAD_EVENT;
  else if constexpr (std::is_same_v<T, WebKitNavigationAction*>) return t == WEBKIT_TYPE_NAVIGATION_ACTION;
  else if constexpr (std::is_same_v<T, WebKitJavascriptResult*>) return t == WEBKIT_TYPE_JAVASCRIPT_RESULT;
  else if constexpr (std::is_same_v<T, WebKitPolicyDecision*>) return t == WEBKIT_TYPE_POLICY_DECISION;
  else if constexpr (std::is_same_v<T, WebKitFileChooserRequest*>) return t == WEBKIT_TYPE_FILE_CHOOSER_REQUEST;
  else if constexpr (std::is_same_v<T, WebKitAutomationSession*>) return t == WEBKIT_TYPE_AUTOMATION_SESSION;
  else if constexpr (std::is_same_v<T, WebKitDownload*>) return t == WEBKIT_TYPE_DOWNLOAD;
  else if constexpr (std::is_same_v<T, WebKitWebView*>) return t == WEBKIT_TYPE_WEB_VIEW;
  else if constexpr (std::is_same_v<T, WebKitWebContext*>) return t == WEBKIT_TYPE_WEB_CONTEXT;
  else if constexpr (std::is_same_v<T, WebKitUserContentManager*>) return t == WEBKIT_TYPE_USER_CONTENT_MANAGER;
  else if constexpr (std::is_same_v<T, GtkWidget*>) return t == GTK_TYPE_WIDGET;
  else if constexpr (std::is_same_v<T, GtkNativeDialog*>) return t == GTK_TYPE_NATIVE_DIALOG;
  else if constexpr (std::is_same_v<T, GtkMenuItem*>) return t == GTK_TYPE_MENU_ITEM;
  else if constexpr (std::is_same_v<T, GtkMenuShell*>) return t == GTK_TYPE_MENU_SHELL;
  else if constexpr (std::is_same_v<T, GApplication*>) return t == G_TYPE_APPLICATION;
  else static_assert(!sizeof(T), "add the GType of this argument type");
}

struct Declared {
  const char* name;
  GType type;
  std::size_t arity;
  bool returnsValue;
  bool (*instance)(GType);
  bool (*returns)(GType);
  std::vector<bool (*)(GType)> arguments;
};

template <typename Instance, typename Return, typename... Args>
Declared declared(Signal<Instance, Return, Args...> signal) {
  return {signal.name, signal.instanceType(), signal.arity, signal.returnsValue,
          &carries<Instance*>, &carries<Return>, {&carries<Args>...}};
}

TEST(Signals, DeclarationsMatchGlibsRegistry) {
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display";
  using namespace signals;
  const Declared all[] = {
      declared(decidePolicy),   declared(create),          declared(close),
      declared(runFileChooser), declared(webProcessTerminated), declared(loadChanged),
      declared(scriptMessageReceived), declared(automationStarted), declared(createWebView),
      declared(downloadStarted), declared(decideDestination), declared(finished),
      declared(failed),         declared(response),        declared(destroy),
      declared(activate),       declared(deactivate),      declared(startup),
      declared(applicationActivate),
  };
  for (const Declared& d : all) {
    g_type_class_unref(g_type_class_ref(d.type));  // signals are made when the class is
    const guint id = g_signal_lookup(d.name, d.type);
    ASSERT_NE(id, 0u) << g_type_name(d.type) << "::" << d.name;
    GSignalQuery query;
    g_signal_query(id, &query);
    EXPECT_EQ(query.n_params, d.arity) << g_type_name(d.type) << "::" << d.name;
    EXPECT_EQ(query.return_type != G_TYPE_NONE, d.returnsValue) << g_type_name(d.type) << "::" << d.name;
    // The declaring type is the instance every handler receives.
    EXPECT_TRUE(d.instance(query.itype)) << g_type_name(query.itype) << "::" << d.name;
    EXPECT_TRUE(d.returns(query.return_type))
        << g_type_name(d.type) << "::" << d.name << " returns " << g_type_name(query.return_type);
    for (guint i = 0; i < query.n_params && i < d.arguments.size(); ++i)
      EXPECT_TRUE(d.arguments[i](query.param_types[i])) << g_type_name(d.type) << "::" << d.name << " argument " << i
                                                        << " is " << g_type_name(query.param_types[i]);
  }
}

void count(GtkWidget*, int* counter) { ++*counter; }

TEST(Signals, ConnectedHandlerGetsItsData) {
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display";
  int counter = 0;
  GtkWidget* label = gtk_label_new("x");
  g_object_ref_sink(label);
  connect(label, signals::destroy, count, &counter);
  gtk_widget_destroy(label);
  g_object_unref(label);
  EXPECT_EQ(counter, 1);
}

TEST(Signals, OwnedDataGoesWithTheInstance) {
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display";
  struct Tracked {
    bool* gone;
    ~Tracked() { *gone = true; }
  };
  bool gone = false;
  GtkWidget* label = gtk_label_new("x");
  g_object_ref_sink(label);
  connect(label, signals::destroy, +[](GtkWidget*, Tracked*) {}, std::unique_ptr<Tracked>(new Tracked{&gone}));
  EXPECT_FALSE(gone);
  g_object_unref(label);
  EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace zendrava::platform
