// The same shell with WebDriver automation allowed; used by the window tests only.
#include "app/app_main.hpp"
#include "platform/gtk/window_shell.hpp"

int main() {
  zendrava::platform::GtkWindowShell shell({.automation = true});
  zendrava::appMain(shell);
}
