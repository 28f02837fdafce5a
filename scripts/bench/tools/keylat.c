// keylat: time from a key press (XTest) to the first changed pixel of a region of a window.
// Use: keylat WINDOW X Y W H SETTLE_MS < keys
// Reads one X keysym name a line ("a", "space", "Shift+T" for a shifted key) and for each: waits
// SETTLE_MS, grabs the region, presses and releases the key, polls the region with XGetImage
// until it differs from the grab, and prints "KEYSYM PRESSED MS": PRESSED is the wall-clock time
// of the press in ms since the epoch (the clock of a page's performance.timeOrigin), MS the time
// to the changed pixel (-1 when nothing changed in 2 s).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static double wallMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int sameImage(const XImage* a, const XImage* b) {
  return memcmp(a->data, b->data, (size_t)a->bytes_per_line * a->height) == 0;
}

int main(int argc, char** argv) {
  if (argc != 7) {
    fprintf(stderr, "usage: keylat WINDOW X Y W H SETTLE_MS < keys\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "keylat: cannot open the display\n");
    return 1;
  }
  Window w = strtoul(argv[1], NULL, 0);
  int x = atoi(argv[2]), y = atoi(argv[3]), wd = atoi(argv[4]), ht = atoi(argv[5]);
  int settle = atoi(argv[6]);
  KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
  char line[128];
  while (fgets(line, sizeof line, stdin)) {
    line[strcspn(line, "\r\n")] = 0;
    if (!*line) continue;
    int shifted = strncmp(line, "Shift+", 6) == 0;
    const char* name = shifted ? line + 6 : line;
    KeySym sym = XStringToKeysym(name);
    KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
    if (!code) {
      fprintf(stderr, "keylat: no key for %s\n", line);
      return 1;
    }
    usleep(settle * 1000);
    XImage* before = XGetImage(d, w, x, y, wd, ht, AllPlanes, ZPixmap);
    if (!before) {
      fprintf(stderr, "keylat: cannot read the window\n");
      return 1;
    }
    if (shifted) XTestFakeKeyEvent(d, shift, True, 0);
    double t0 = nowMs();
    double pressed = wallMs();
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
    if (shifted) XTestFakeKeyEvent(d, shift, False, 0);
    XFlush(d);
    double took = -1;
    while (nowMs() - t0 < 2000) {
      XImage* now = XGetImage(d, w, x, y, wd, ht, AllPlanes, ZPixmap);
      int changed = now && !sameImage(before, now);
      if (now) XDestroyImage(now);
      if (changed) {
        took = nowMs() - t0;
        break;
      }
    }
    XDestroyImage(before);
    printf("%s %.3f %.2f\n", line, pressed, took);
    fflush(stdout);
  }
  XCloseDisplay(d);
  return 0;
}
