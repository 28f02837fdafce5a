// The shipped application: takes no arguments, never allows automation.
#include "app/app_main.hpp"
#include "platform/gtk/window_shell.hpp"

int main() {
  zendrava::platform::GtkWindowShell shell({});
  zendrava::appMain(shell);
}
