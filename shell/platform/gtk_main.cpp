// The shipped application: takes no arguments, never allows automation.
#include "app/app_main.hpp"

int main() { zendrava::appMain({}); }
