// The Linux window shell: one GTK window with a WebKitGTK web view that is served the embedded
// site on the app scheme, with the bootstrap, the IPC bridge, the standard menu, file input,
// downloads and the navigation rules that keep the page on the app origin.
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <jsc/jsc.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <csignal>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/gtk/window_shell.hpp"

#include "core/answer.hpp"
#include "core/ipc.hpp"
#include "core/json.hpp"
#include "platform/gtk/downloads.hpp"
#include "platform/gtk/glib_ownership.hpp"
#include "platform/gtk/menu.hpp"
#include "platform/gtk/signals.hpp"
#include "platform/navigation.hpp"
#include "platform/recovery.hpp"

namespace zendrava::platform {
namespace {

constexpr const char* kIpcHandler = "ipc";

using UserScript = GOwned<WebKitUserScript, webkit_user_script_unref>;
using ApplicationInfo = GOwned<WebKitApplicationInfo, webkit_application_info_unref>;
using Bytes = GOwned<GBytes, g_bytes_unref>;

// Everything the running shell needs; lives on the stack of buildAndRun for the whole loop.
struct Shell {
  Shell(Builder b, AppConfig c, GtkWindowShell::Options o) : builder(std::move(b)), config(std::move(c)), options(o) {}

  Builder builder;
  AppConfig config;
  GtkWindowShell::Options options;
  const WindowConfig* mainWindow = nullptr;

  GObjectRef<GApplication> application;  // holds the identifier: one instance per session
  GObjectRef<WebKitWebsiteDataManager> data;
  GObjectRef<WebKitWebContext> context;
  GObjectRef<WebKitUserContentManager> content;
  GObjectRef<GdkPixbuf> icon;
  GtkWidget* window = nullptr;     // owned by GTK's toplevel list until destroyed
  WebKitWebView* view = nullptr;   // owned by the window's widget tree
  DownloadSaver downloads;
  CrashRecovery recovery;
  UserScript reloadNotice;  // present from a reload after a crash until that page has loaded
};

// Scripts of the shell run on the app's own pages only, in the top frame, before the page's.
UserScript appPageScript(const std::string& source) {
  const std::string allow = std::string(kOrigin) + "/*";
  const char* allowList[] = {allow.c_str(), nullptr};
  return UserScript(webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                           WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowList, nullptr));
}

// ---- the app scheme -------------------------------------------------------------------------

void freeString(gpointer text) { delete static_cast<std::string*>(text); }

void answerSchemeRequest(WebKitURISchemeRequest* request, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  Answer answer = answerRequest(shell->config.assets, shell->config.security,
                                webkit_uri_scheme_request_get_uri(request));

  const auto length = static_cast<gint64>(answer.body.size());
  auto* body = new std::string(std::move(answer.body));
  GObjectRef<GInputStream> stream = GObjectRef<GInputStream>::adopt(g_memory_input_stream_new());
  if (!body->empty()) {
    g_memory_input_stream_add_data(G_MEMORY_INPUT_STREAM(stream.get()), body->data(),
                                   static_cast<gssize>(body->size()), nullptr);
    // The stream reads the string in place; free it with the stream.
    g_object_set_data_full(G_OBJECT(stream.get()), "zendrava-body", body, freeString);
  } else {
    delete body;
  }
  GObjectRef<WebKitURISchemeResponse> response = GObjectRef<WebKitURISchemeResponse>::adopt(
      webkit_uri_scheme_response_new(stream.get(), length));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status), nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), answer.contentType.c_str());
  // fetch() reads the type from the HTTP headers, so Content-Type goes there as well.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  bool hasType = false;
  for (const auto& [name, value] : answer.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
    hasType = hasType || g_ascii_strcasecmp(name.c_str(), "Content-Type") == 0;
  }
  if (!hasType) soup_message_headers_append(headers, "Content-Type", answer.contentType.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// ---- the IPC bridge -------------------------------------------------------------------------

std::string stringProperty(JSCValue* object, const char* name) {
  GObjectRef<JSCValue> value = GObjectRef<JSCValue>::adopt(jsc_value_object_get_property(object, name));
  if (!value || !jsc_value_is_string(value.get())) return {};
  return ownedText(jsc_value_to_string(value.get()));
}

void onIpcMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, Shell* shell) {
  JSCValue* message = webkit_javascript_result_get_js_value(result);
  if (!jsc_value_is_object(message)) return;  // not a bridge message: nothing to answer

  // The sender is the page the web view shows; the bootstrap runs on the app origin only.
  const char* page = webkit_web_view_get_uri(shell->view);
  const std::string origin = originOf(page ? page : "");
  const std::string command = stringProperty(message, "cmd");
  const std::string key = stringProperty(message, "key");
  IpcMessage ipc{origin, shell->mainWindow ? std::string_view(shell->mainWindow->label) : "main", command, key};
  const Result<void> verdict = checkIpcMessage(shell->config.security, shell->builder.invokeKey, ipc);

  // Answer only a numeric call id, so nothing the page sent is echoed into the script.
  GObjectRef<JSCValue> id = GObjectRef<JSCValue>::adopt(jsc_value_object_get_property(message, "id"));
  if (!id || !jsc_value_is_number(id.get())) return;
  const double number = jsc_value_to_double(id.get());
  if (!(number >= 0 && number <= 9007199254740991.0)) return;
  char idText[32];
  g_snprintf(idText, sizeof idText, "%.0f", number);

  // No command is registered, so even a message that passes every check is not handled.
  const std::string error = verdict ? "command " + command + " not found" : verdict.error().message;
  const std::string script = "window.__ZENDRAVA_IPC__&&window.__ZENDRAVA_IPC__.resolve(" +
                             std::string(idText) + ",false," + jsonString(error) + ")";
  webkit_web_view_evaluate_javascript(shell->view, script.c_str(), static_cast<gssize>(script.size()),
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
}

// ---- navigation, new windows, file input ----------------------------------------------------

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, Shell*) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;  // WebKit's default
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string_view target = uri ? uri : "";

  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    // No second window ever; a web link goes to the system's browser instead.
    if (isWebLink(target)) {
      GlibError error;
      if (!g_app_info_launch_default_for_uri(uri, nullptr, error.out()))
        g_printerr("zendrava: cannot open %s in the browser: %s\n", uri, messageOf(error).c_str());
    }
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  switch (navigationFor(target)) {
    case Navigation::Load:
      return FALSE;
    case Navigation::Download:
      webkit_policy_decision_download(decision);  // saved by the download saver, never shown
      return TRUE;
    case Navigation::Refuse:
      break;
  }
  webkit_policy_decision_ignore(decision);  // the invoke key never reaches a foreign page
  return TRUE;
}

GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, Shell*) { return nullptr; }

// The web process ended underneath the view (a crash, the out-of-memory killer): go back to the
// page, which then says what happened; a repeated end shows a plain error page instead.
void onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, Shell* shell) {
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;  // asked for, not suffered
  const bool outOfMemory = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT;
  const char* last = webkit_web_view_get_uri(view);
  const std::string page = pageToRestore(last ? last : "");
  const Recovery step = shell->recovery.onTermination(g_get_monotonic_time());
  g_printerr("zendrava: the web process %s; %s %s\n", outOfMemory ? "ran out of memory" : "ended unexpectedly",
             step == Recovery::ShowErrorPage ? "it ended again soon, showing the error page for" : "reloading",
             page.c_str());
  if (step == Recovery::ShowErrorPage) {
    // Shown under the page's own address, so a reload (or a new session) finds the app origin.
    webkit_web_view_load_alternate_html(view, errorPage(page).c_str(), page.c_str(), page.c_str());
    return;
  }
  if (shell->reloadNotice) webkit_user_content_manager_remove_script(shell->content.get(), shell->reloadNotice.get());
  shell->reloadNotice = appPageScript(reloadNoticeScript(outOfMemory));
  if (shell->reloadNotice) webkit_user_content_manager_add_script(shell->content.get(), shell->reloadNotice.get());
  webkit_web_view_load_uri(view, page.c_str());
}

// The notice is for the one page that was reloaded: gone once it has loaded.
void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, Shell* shell) {
  if (event != WEBKIT_LOAD_FINISHED || !shell->reloadNotice) return;
  webkit_user_content_manager_remove_script(shell->content.get(), shell->reloadNotice.get());
  shell->reloadNotice.reset();
}

// The web view asks to close (the automation driver ending its session): close the window.
void onViewClose(WebKitWebView*, Shell* shell) {
  if (shell->window) gtk_window_close(GTK_WINDOW(shell->window));
}

// One open panel and the request it answers, owned by the panel's "response" connection.
struct FileChooser {
  GObjectRef<GtkFileChooserNative> dialog;
  GObjectRef<WebKitFileChooserRequest> request;
};

void freeFileName(gpointer name) { g_free(name); }

void onFileChooserResponse(GtkNativeDialog* dialog, gint response, FileChooser* chooser) {
  WebKitFileChooserRequest* request = chooser->request.get();
  GSList* chosen = response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog))
                                                   : nullptr;
  if (chosen) {
    std::vector<const gchar*> paths;
    for (GSList* it = chosen; it; it = it->next) paths.push_back(static_cast<const gchar*>(it->data));
    paths.push_back(nullptr);
    webkit_file_chooser_request_select_files(request, paths.data());
    g_slist_free_full(chosen, freeFileName);
  } else {
    webkit_file_chooser_request_cancel(request);  // closing the panel hands the page nothing
  }
  // The panel's last reference: it goes (with this connection and its data) once the signal's
  // emission, which holds a reference of its own, has ended.
  const GObjectRef<GtkFileChooserNative> done = std::move(chooser->dialog);
}

gboolean onRunFileChooser(WebKitWebView*, WebKitFileChooserRequest* request, Shell* shell) {
  auto chooser = std::make_unique<FileChooser>();
  chooser->dialog = GObjectRef<GtkFileChooserNative>::adopt(gtk_file_chooser_native_new(
      "Open", GTK_WINDOW(shell->window), GTK_FILE_CHOOSER_ACTION_OPEN, "_Open", "_Cancel"));
  chooser->request = GObjectRef<WebKitFileChooserRequest>::retain(request);
  GtkNativeDialog* dialog = GTK_NATIVE_DIALOG(chooser->dialog.get());
  gtk_native_dialog_set_modal(dialog, TRUE);
  // Every file is offered: the input's accepted types are not applied as a filter.
  gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(dialog),
                                       webkit_file_chooser_request_get_select_multiple(request));
  connect(dialog, signals::response, onFileChooserResponse, std::move(chooser));
  gtk_native_dialog_show(dialog);
  return TRUE;
}

// ---- automation (the automation binary only) ------------------------------------------------

WebKitWebView* onAutomationCreateWebView(WebKitAutomationSession*, Shell* shell) { return shell->view; }

void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, Shell* shell) {
  const ApplicationInfo info(webkit_application_info_new());
  webkit_application_info_set_name(info.get(), shell->config.productName.c_str());
  const SemanticVersion& v = shell->config.package.version;
  webkit_application_info_set_version(info.get(), static_cast<guint64>(v.major), static_cast<guint64>(v.minor),
                                      static_cast<guint64>(v.patch));
  webkit_automation_session_set_application_info(session, info.get());
  connect(session, signals::createWebView, onAutomationCreateWebView, shell);
}

// ---- building -------------------------------------------------------------------------------

Result<void> buildContext(Shell& shell) {
  const std::string dataDir = ownedText(g_build_filename(g_get_user_data_dir(), "zendrava", nullptr));
  const std::string cacheDir = ownedText(g_build_filename(g_get_user_cache_dir(), "zendrava", nullptr));
  shell.data = GObjectRef<WebKitWebsiteDataManager>::adopt(webkit_website_data_manager_new(
      "base-data-directory", dataDir.c_str(), "base-cache-directory", cacheDir.c_str(), nullptr));
  if (!shell.data) return fail("cannot create the website data manager");
  shell.context = GObjectRef<WebKitWebContext>::adopt(
      webkit_web_context_new_with_website_data_manager(shell.data.get()));
  if (!shell.context) return fail("cannot create the web context");
  WebKitWebContext* context = shell.context.get();

  webkit_web_context_set_automation_allowed(context, shell.options.automation);
  if (shell.options.automation)
    connect(context, signals::automationStarted, onAutomationStarted, &shell);

  const std::string scheme(kScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answerSchemeRequest, &shell, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

  shell.downloads.attach(context);
  return {};
}

Result<void> buildContent(Shell& shell) {
  shell.content = GObjectRef<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
  // Prototype freeze first (when configured), then the IPC bridge.
  const UserScript bootstrap = appPageScript(documentStartScript(shell.builder, shell.config.security));
  if (!bootstrap) return fail("cannot create the bootstrap script");
  webkit_user_content_manager_add_script(shell.content.get(), bootstrap.get());

  connect(shell.content.get(), signals::scriptMessageReceived, onIpcMessage, &shell, kIpcHandler);
  if (!webkit_user_content_manager_register_script_message_handler(shell.content.get(), kIpcHandler))
    return fail("cannot register the IPC message handler");
  return {};
}

GObjectRef<GdkPixbuf> iconFrom(const WindowIcon& icon) {
  if (icon.width == 0 || icon.height == 0 || icon.rgba.size() != std::size_t{icon.width} * icon.height * 4)
    return {};
  const Bytes bytes(g_bytes_new(icon.rgba.data(), icon.rgba.size()));
  return GObjectRef<GdkPixbuf>::adopt(gdk_pixbuf_new_from_bytes(bytes.get(), GDK_COLORSPACE_RGB, TRUE, 8,
                                                                static_cast<int>(icon.width),
                                                                static_cast<int>(icon.height),
                                                                static_cast<int>(icon.width * 4)));
}

void onWindowDestroyed(GtkWidget* window, Shell* shell) {
  shell->window = nullptr;
  // A dialog still open (the file panel, an error message it runs in a loop of its own) would
  // keep the process alive after its window is gone: close every other window too.
  GList* windows = gtk_window_list_toplevels();
  for (GList* it = windows; it; it = it->next) g_object_ref(it->data);
  for (GList* it = windows; it; it = it->next)
    if (it->data != window) gtk_widget_destroy(GTK_WIDGET(it->data));
  g_list_free_full(windows, g_object_unref);
  gtk_main_quit();
}

// A session's end (log-out, shutdown) quits like Close Window, so the web view's storage is
// written out before the process ends.
gboolean onTerminate(gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (shell->window) gtk_widget_destroy(shell->window);
  else gtk_main_quit();
  return G_SOURCE_CONTINUE;
}

Result<void> buildWindow(Shell& shell) {
  const WindowConfig& config = *shell.mainWindow;

  const GObjectRef<WebKitSettings> owned = GObjectRef<WebKitSettings>::adopt(webkit_settings_new());
  WebKitSettings* settings = owned.get();
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, config.devtools.value_or(false));
  // The page's Back/Forward belong to its own router; keep the shell from adding gestures.
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  // The pages are plain text and a few small animations. Accelerated compositing makes every
  // animation frame a full-window composite, which on a machine without a GPU (software GL) kept
  // the web process at about four cores and delayed the practice sheet by seconds; drawing without
  // it costs a fraction of one core.
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // A page left for another is destroyed, never kept suspended in the back-forward cache. WebKit
  // suspends a cached page with its IndexedDB transactions still open, and the database then
  // answers no other page until the process ends: a page left while it was making the database
  // (the first start) or writing to it left every later page without its profile. The pages come
  // from memory and draw from stored state, so a page loaded again costs little.
  webkit_settings_set_enable_page_cache(settings, FALSE);
  // The window tests read the page's console (policy refusals among it) from the process's output.
  if (shell.options.automation) webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);

  GtkWidget* viewWidget = GTK_WIDGET(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", shell.context.get(), "user-content-manager", shell.content.get(),
      "settings", settings, "is-controlled-by-automation", shell.options.automation ? TRUE : FALSE, nullptr));
  shell.view = WEBKIT_WEB_VIEW(viewWidget);
  connect(shell.view, signals::decidePolicy, onDecidePolicy, &shell);
  connect(shell.view, signals::create, onCreate, &shell);
  connect(shell.view, signals::close, onViewClose, &shell);
  connect(shell.view, signals::runFileChooser, onRunFileChooser, &shell);
  connect(shell.view, signals::webProcessTerminated, onWebProcessTerminated, &shell);
  connect(shell.view, signals::loadChanged, onLoadChanged, &shell);

  GtkWindow* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  shell.window = GTK_WIDGET(window);
  gtk_window_set_title(window, config.title.c_str());
  gtk_window_set_default_size(window, static_cast<int>(config.width), static_cast<int>(config.height));
  if (config.minWidth || config.minHeight) {
    GdkGeometry geometry{};
    geometry.min_width = static_cast<int>(config.minWidth.value_or(0));
    geometry.min_height = static_cast<int>(config.minHeight.value_or(0));
    gtk_window_set_geometry_hints(window, nullptr, &geometry, GDK_HINT_MIN_SIZE);
  }
  if (config.x && config.y) gtk_window_move(window, static_cast<int>(*config.x), static_cast<int>(*config.y));
  else if (config.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  gtk_window_set_resizable(window, config.resizable);
  gtk_window_set_deletable(window, config.closable);
  gtk_window_set_decorated(window, config.decorations);
  gtk_window_set_keep_above(window, config.alwaysOnTop);
  gtk_window_set_keep_below(window, config.alwaysOnBottom);
  gtk_window_set_skip_taskbar_hint(window, config.skipTaskbar);
  gtk_window_set_skip_pager_hint(window, config.skipTaskbar);
  gtk_window_set_accept_focus(window, config.focusable);
  gtk_window_set_focus_on_map(window, config.focus);
  if (config.visibleOnAllWorkspaces) gtk_window_stick(window);
  if (config.maximized) gtk_window_maximize(window);
  if (config.fullscreen) gtk_window_fullscreen(window);

  shell.icon = iconFrom(shell.config.defaultIcon);
  if (shell.icon) {
    gtk_window_set_default_icon(shell.icon.get());
    gtk_window_set_icon(window, shell.icon.get());
  }

  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  if (shell.builder.standardMenu) {
    AboutInfo about{shell.config.productName, shell.config.version, shell.config.package.description,
                    shell.icon.get()};
    gtk_box_pack_start(GTK_BOX(box), buildStandardMenuBar(window, shell.view, about), FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(box), viewWidget, TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(window), box);
  connect(shell.window, signals::destroy, onWindowDestroyed, &shell);

  const std::string page = std::string(kOrigin) + "/" + (config.url.empty() ? "index.html" : config.url);
  webkit_web_view_load_uri(shell.view, page.c_str());
  if (config.visible) gtk_widget_show_all(shell.window);
  gtk_widget_grab_focus(viewWidget);
  return {};
}

// A second launch: the first instance brings its window to the front.
void onActivate(GApplication*, Shell* shell) {
  g_printerr("zendrava: launched again; bringing the window to the front\n");
  if (shell->window) gtk_window_present(GTK_WINDOW(shell->window));
}

enum class Instance { First, Second };

// One instance per session, named by the configuration's identifier: two windows on one
// profile would share its database live and split its local storage. A second launch asks
// the first to present its window and builds nothing of its own. Without a session bus to ask
// on, this one is the first.
Instance claimInstance(Shell& shell) {
  const std::string& id = shell.config.identifier;
  if (!g_application_id_is_valid(id.c_str())) {
    g_printerr("zendrava: \"%s\" is no application identifier; not checking for another instance\n", id.c_str());
    return Instance::First;
  }
  shell.application = GObjectRef<GApplication>::adopt(g_application_new(id.c_str(), G_APPLICATION_DEFAULT_FLAGS));
  GlibError error;
  if (!g_application_register(shell.application.get(), nullptr, error.out())) {
    g_printerr("zendrava: cannot check for another instance: %s\n", messageOf(error).c_str());
    return Instance::First;
  }
  if (g_application_get_is_remote(shell.application.get())) {
    g_application_activate(shell.application.get());
    if (GDBusConnection* bus = g_application_get_dbus_connection(shell.application.get()))
      g_dbus_connection_flush_sync(bus, nullptr, nullptr);
    return Instance::Second;
  }
  connect(shell.application.get(), signals::applicationActivate, onActivate, &shell);
  return Instance::First;
}

struct Startup {
  Shell* shell;
  Result<void> outcome;
};

// Runs once the loop is ready: the builder's set-up step, then window "main".
gboolean onLoopReady(gpointer data) {
  auto* startup = static_cast<Startup*>(data);
  if (startup->shell->builder.setup) startup->outcome = startup->shell->builder.setup();
  if (startup->outcome) startup->outcome = buildWindow(*startup->shell);
  if (!startup->outcome) gtk_main_quit();
  return G_SOURCE_REMOVE;
}

}  // namespace

Result<void> GtkWindowShell::buildAndRun(Builder builder, AppConfig config) {
  if (!gtk_init_check(nullptr, nullptr)) return fail("cannot open the display (is DISPLAY or WAYLAND_DISPLAY set?)");
  keepKeysForThePage();

  Shell shell(std::move(builder), std::move(config), options_);
  for (const WindowConfig& window : shell.config.windows)
    if (window.label == "main" && window.create) shell.mainWindow = &window;
  if (!shell.mainWindow) return fail("the configuration has no window \"main\" to create");
  if (claimInstance(shell) == Instance::Second) {
    g_printerr("zendrava: already running; its window was brought to the front\n");
    return {};
  }

  shell.config.assets.setup();
  if (Result<void> built = buildContext(shell); !built) return built;
  if (Result<void> built = buildContent(shell); !built) return built;

  for (int signal : {SIGTERM, SIGINT, SIGHUP}) g_unix_signal_add(signal, onTerminate, &shell);

  Startup startup{&shell, {}};
  g_idle_add_full(G_PRIORITY_HIGH, onLoopReady, &startup, nullptr);
  gtk_main();
  return startup.outcome;
}

}  // namespace zendrava::platform
