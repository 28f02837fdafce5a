// The same shell with WebDriver automation allowed; used by the window tests only.
#include "app/app_main.hpp"

int main() { zendrava::appMain({.automation = true}); }
