// keypace: types a text through XTest at an even pace, one key press every GAP_MS, scheduled on
// absolute times so the pace does not drift. Lower-case letters, digits and spaces.
// Use: keypace GAP_MS TEXT
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static void sleepUntil(const struct timespec* start, double ms) {
  struct timespec at = *start;
  long long ns = at.tv_nsec + (long long)(ms * 1e6);
  at.tv_sec += ns / 1000000000LL;
  at.tv_nsec = ns % 1000000000LL;
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, NULL) != 0) {
  }
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: keypace GAP_MS TEXT\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "keypace: cannot open the display\n");
    return 1;
  }
  double gap = atof(argv[1]);
  const char* text = argv[2];
  struct timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (int i = 0; text[i]; i++) {
    char name[2] = {text[i], 0};
    KeySym sym = text[i] == ' ' ? XK_space : XStringToKeysym(name);
    KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
    if (!code) {
      fprintf(stderr, "keypace: no key for '%c'\n", text[i]);
      return 1;
    }
    sleepUntil(&start, i * gap);
    XTestFakeKeyEvent(d, code, True, 0);
    XFlush(d);
    sleepUntil(&start, i * gap + gap / 2);
    XTestFakeKeyEvent(d, code, False, 0);
    XFlush(d);
  }
  XSync(d, False);
  XCloseDisplay(d);
  return 0;
}
