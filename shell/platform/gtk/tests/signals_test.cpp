// Every signal the shell connects to is declared with the shape GLib emits it in: the declaring
// type knows the name, and the argument count and whether a value is returned agree.
#include <gtest/gtest.h>

#include <string>

#include "platform/gtk/signals.hpp"

namespace zendrava::platform {
namespace {

struct Declared {
  const char* name;
  GType type;
  std::size_t arity;
  bool returnsValue;
};

template <typename Instance, typename Return, typename... Args>
Declared declared(Signal<Instance, Return, Args...> signal) {
  return {signal.name, signal.instanceType(), signal.arity, signal.returnsValue};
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
