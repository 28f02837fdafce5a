// damage: prints the rectangles the X server sees drawn into a window, as they come, for a while.
// Use: damage WINDOW SECONDS > lines of "MS X,Y WxH" (MS counted from the start)
// Without a GPU each rectangle is what the window redrew from its web view's update, so this shows
// how large a box each frame painted.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double nowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Children that take no damage (input-only windows) answer with an error; they are skipped.
static int ignoreError(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: damage WINDOW SECONDS\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "damage: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignoreError);
  Window w = strtoul(argv[1], NULL, 0);
  double ms = atof(argv[2]) * 1000;
  int event, error;
  if (!XDamageQueryExtension(d, &event, &error)) {
    fprintf(stderr, "damage: no DAMAGE extension\n");
    return 1;
  }
  XDamageCreate(d, w, XDamageReportRawRectangles);
  Window root, parent, *kids;
  unsigned n;
  if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
    for (unsigned i = 0; i < n; i++) XDamageCreate(d, kids[i], XDamageReportRawRectangles);
    if (kids) XFree(kids);
  }
  double t0 = nowMs();
  while (nowMs() - t0 < ms) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != event + XDamageNotify) continue;
      XDamageNotifyEvent* de = (XDamageNotifyEvent*)&e;
      printf("%.1f %d,%d %dx%d\n", nowMs() - t0, de->area.x, de->area.y, de->area.width, de->area.height);
    }
    struct timespec pause = {0, 1000000};
    nanosleep(&pause, NULL);
  }
  fflush(stdout);
  XCloseDisplay(d);
  return 0;
}
