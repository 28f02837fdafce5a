// bare-window: the floor a WebKitGTK desktop window can start in. A GTK window with one web
// view that loads a one-line page from a scheme of its own; the page writes one IndexedDB record
// and marks "zendrava:ready" when the write is done. Built by scripts/bench/realwindow.sh.
//   bare-window [--accel=never|always] [--url=URL] [--dir=PATH] [--page=typing]
// --url loads another page instead (the test server's pages, to compare drawing policies);
// --dir serves a static export from the window's own scheme instead of the one-line page (the
// floor of the site's architecture, scripts/bench/tools/floor.sh): "/" is index.html, a path without
// an extension is that path's .html file, and every answer carries its Content-Type header;
// --page=typing loads the typing floor instead: one line of text in the size of the typing
// sheet's words, each key appending its character (a space too: the text's right border is the
// caret), the line holding the keyboard focus as the typing sheet does.
// Automation is always allowed, so WebKitWebDriver can start and drive it.
#include <gtk/gtk.h>
#include <string.h>
#include <webkit2/webkit2.h>

static const char kPage[] =
    "<!doctype html><html><head><meta charset=utf-8><title>bare</title></head><body><p>bare</p><script>"
    "const open = indexedDB.open('bare', 1);"
    "open.onupgradeneeded = () => open.result.createObjectStore('s');"
    "open.onsuccess = () => {"
    "  const tx = open.result.transaction('s', 'readwrite');"
    "  tx.objectStore('s').put(Date.now(), 'k');"
    "  tx.oncomplete = () => performance.mark('zendrava:ready');"
    "};"
    "</script></body></html>";

// The least a page can do per key: append one character to one text node. At 60 characters the
// line starts again, so it always stays on one line. The line has the focus: a key that reaches a
// page with nothing focused is drawn on the web process's next 60 Hz tick (half a frame later on
// average), one that reaches a focused element right away, as on the typing sheet.
static const char kTypingPage[] =
    "<!doctype html><html><head><meta charset=utf-8><title>bare</title><style>"
    "body { margin: 0; background: #fff; color: #222; font-family: sans-serif; }"
    "#line { margin: 120px 40px 0; height: 3.9em; white-space: pre; line-height: 1.95;"
    "  font-size: clamp(1.25rem, min(1.4vw, 2.7vh) + .7rem, 2.5rem); }"
    "#typed { border-right: 2px solid #c40; }"
    "#line:focus { outline: none; }"
    "</style></head><body><div id=line tabindex=0><span id=typed>\u200b</span></div><script>"
    "const line = document.getElementById('line');"
    "const text = line.firstChild.firstChild;"
    "line.focus();"
    "addEventListener('keydown', (e) => {"
    "  if (e.key.length !== 1) return;"
    "  e.preventDefault();"
    "  if (text.length >= 60) text.data = e.key; else text.appendData(e.key);"
    "});"
    "</script></body></html>";

static const char* page = kPage;
static WebKitWebView* view;
static const char* servedDir;

static void answer(WebKitURISchemeRequest* request, gpointer data) {
  (void)data;
  size_t length = strlen(page);
  GInputStream* body = g_memory_input_stream_new_from_data(page, length, NULL);
  webkit_uri_scheme_request_finish(request, body, length, "text/html");
  g_object_unref(body);
}

static const char* typeOf(const char* path) {
  static const char* const kTypes[][2] = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},   {".txt", "text/plain; charset=utf-8"},
      {".json", "application/json"},         {".svg", "image/svg+xml"},
      {".png", "image/png"},                 {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},
  };
  const char* dot = strrchr(path, '.');
  const char* slash = strrchr(path, '/');
  if (dot && (!slash || dot > slash))
    for (size_t i = 0; i < G_N_ELEMENTS(kTypes); i++)
      if (strcmp(dot, kTypes[i][0]) == 0) return kTypes[i][1];
  return "application/octet-stream";
}

static void finish(WebKitURISchemeRequest* request, guint status, char* bytes, gsize length, const char* type) {
  GInputStream* body = g_memory_input_stream_new_from_data(bytes, (gssize)length, g_free);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(body, (gint64)length);
  webkit_uri_scheme_response_set_status(response, status, NULL);
  webkit_uri_scheme_response_set_content_type(response, type);
  // fetch() reads the type from the HTTP headers.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", type);
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(body);
}

// A file of the served folder. The path is the request's own (no query), so ".." cannot leave it.
static void answerFromDir(WebKitURISchemeRequest* request, gpointer data) {
  (void)data;
  const char* path = webkit_uri_scheme_request_get_path(request);
  if (!path || !*path) path = "/";
  char* file;
  if (strstr(path, "..")) file = NULL;
  else if (g_str_has_suffix(path, "/")) file = g_strconcat(servedDir, path, "index.html", NULL);
  else {
    const char* slash = strrchr(path, '/');
    file = g_strconcat(servedDir, path, strchr(slash, '.') ? "" : ".html", NULL);
  }
  char* bytes = NULL;
  gsize length = 0;
  // BARE_WINDOW_LOG=1: the wall-clock time (ms) of each answer, to set beside the page's own clock.
  if (g_getenv("BARE_WINDOW_LOG")) g_printerr("bare-window answers %.1f %s\n", g_get_real_time() / 1000.0, path);
  if (file && g_file_get_contents(file, &bytes, &length, NULL)) finish(request, 200, bytes, length, typeOf(file));
  else finish(request, 404, g_strdup("not found"), 9, "text/plain; charset=utf-8");
  g_free(file);
}

static WebKitWebView* onCreateWebView(WebKitAutomationSession* session, gpointer data) {
  (void)session;
  (void)data;
  return view;
}

static void onAutomationStarted(WebKitWebContext* context, WebKitAutomationSession* session, gpointer data) {
  (void)context;
  (void)data;
  g_signal_connect(session, "create-web-view", G_CALLBACK(onCreateWebView), NULL);
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  WebKitHardwareAccelerationPolicy policy = WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER;
  const char* url = "bare://localhost/";
  for (int i = 1; i < argc; i++) {
    if (strcmp(argv[i], "--accel=always") == 0) policy = WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS;
    else if (strncmp(argv[i], "--url=", 6) == 0) url = argv[i] + 6;
    else if (strncmp(argv[i], "--dir=", 6) == 0) servedDir = argv[i] + 6;
    else if (strcmp(argv[i], "--page=typing") == 0) page = kTypingPage;
  }
  char* dataDir = g_build_filename(g_get_user_data_dir(), "bare-window", NULL);
  char* cacheDir = g_build_filename(g_get_user_cache_dir(), "bare-window", NULL);
  WebKitWebsiteDataManager* data =
      webkit_website_data_manager_new("base-data-directory", dataDir, "base-cache-directory", cacheDir, NULL);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(onAutomationStarted), NULL);
  webkit_web_context_register_uri_scheme(context, "bare", servedDir ? answerFromDir : answer, NULL, NULL);
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), "bare");

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_hardware_acceleration_policy(settings, policy);
  view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                      "is-controlled-by-automation", TRUE, NULL));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "bare");
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 820);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
  webkit_web_view_load_uri(view, url);
  gtk_widget_show_all(window);
  gtk_main();
  g_free(dataDir);
  g_free(cacheDir);
  return 0;
}
