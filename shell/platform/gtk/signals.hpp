// Type-checked signal connections. Each signal the shell uses is declared once, with its
// instance type, its return type and its arguments as GLib emits them; connect() accepts only a
// handler of exactly that shape (plus the data pointer), so a handler with a wrong argument can
// no longer be cast through G_CALLBACK unnoticed. A unit test checks every declaration against
// GLib's own signal registry.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <type_traits>

namespace zendrava::platform {

template <typename Instance, typename Return, typename... Args>
struct Signal {
  const char* name;
  GType (*instanceType)();  // the type that declares the signal
  static constexpr std::size_t arity = sizeof...(Args);
  static constexpr bool returnsValue = !std::is_void_v<Return>;
};

// Connects `handler(instance, args…, data)`. `detail` names a detailed signal's detail
// ("script-message-received::ipc").
template <typename Instance, typename Return, typename... Args, typename Data>
gulong connect(std::type_identity_t<Instance>* instance, Signal<Instance, Return, Args...> signal,
               std::type_identity_t<Return (*)(Instance*, Args..., Data*)> handler, Data* data,
               const char* detail = nullptr) {
  const std::string name = detail ? std::string(signal.name) + "::" + detail : std::string(signal.name);
  return g_signal_connect_data(instance, name.c_str(), reinterpret_cast<GCallback>(handler),
                               const_cast<std::remove_const_t<Data>*>(data), nullptr, GConnectFlags(0));
}

// The same, with data that the connection owns and deletes when the instance goes.
template <typename Instance, typename Return, typename... Args, typename Data>
gulong connect(std::type_identity_t<Instance>* instance, Signal<Instance, Return, Args...> signal,
               std::type_identity_t<Return (*)(Instance*, Args..., Data*)> handler, std::unique_ptr<Data> data) {
  return g_signal_connect_data(
      instance, signal.name, reinterpret_cast<GCallback>(handler), data.release(),
      [](gpointer owned, GClosure*) { delete static_cast<Data*>(owned); }, GConnectFlags(0));
}

namespace signals {

// The web view.
inline constexpr Signal<WebKitWebView, gboolean, WebKitPolicyDecision*, WebKitPolicyDecisionType> decidePolicy{
    "decide-policy", webkit_web_view_get_type};
inline constexpr Signal<WebKitWebView, GtkWidget*, WebKitNavigationAction*> create{"create", webkit_web_view_get_type};
inline constexpr Signal<WebKitWebView, void> close{"close", webkit_web_view_get_type};
inline constexpr Signal<WebKitWebView, gboolean, WebKitFileChooserRequest*> runFileChooser{"run-file-chooser",
                                                                                          webkit_web_view_get_type};
inline constexpr Signal<WebKitWebView, void, WebKitWebProcessTerminationReason> webProcessTerminated{
    "web-process-terminated", webkit_web_view_get_type};
inline constexpr Signal<WebKitWebView, void, WebKitLoadEvent> loadChanged{"load-changed", webkit_web_view_get_type};

// Messages from the page's bridge.
inline constexpr Signal<WebKitUserContentManager, void, WebKitJavascriptResult*> scriptMessageReceived{
    "script-message-received", webkit_user_content_manager_get_type};

// The web context, automation and downloads.
inline constexpr Signal<WebKitWebContext, void, WebKitAutomationSession*> automationStarted{
    "automation-started", webkit_web_context_get_type};
inline constexpr Signal<WebKitAutomationSession, WebKitWebView*> createWebView{"create-web-view",
                                                                               webkit_automation_session_get_type};
inline constexpr Signal<WebKitWebContext, void, WebKitDownload*> downloadStarted{"download-started",
                                                                                 webkit_web_context_get_type};
inline constexpr Signal<WebKitDownload, gboolean, const gchar*> decideDestination{"decide-destination",
                                                                                 webkit_download_get_type};
inline constexpr Signal<WebKitDownload, void> finished{"finished", webkit_download_get_type};
inline constexpr Signal<WebKitDownload, void, GError*> failed{"failed", webkit_download_get_type};

// GTK.
inline constexpr Signal<GtkNativeDialog, void, gint> response{"response", gtk_native_dialog_get_type};
inline constexpr Signal<GtkWidget, void> destroy{"destroy", gtk_widget_get_type};
inline constexpr Signal<GtkMenuItem, void> activate{"activate", gtk_menu_item_get_type};
inline constexpr Signal<GtkMenuShell, void> deactivate{"deactivate", gtk_menu_shell_get_type};
inline constexpr Signal<GApplication, void> startup{"startup", g_application_get_type};
inline constexpr Signal<GApplication, void> applicationActivate{"activate", g_application_get_type};

}  // namespace signals
}  // namespace zendrava::platform
