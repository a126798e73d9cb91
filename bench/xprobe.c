/* Measures a program's windows from outside, over X11: when a window first shows its content, and
 * how long a click takes to change a pixel. Used by bench/startup.
 *
 *   xprobe launch TITLE RRGGBB CMD [ARG...]   start CMD; print its pid, then the milliseconds from
 *                                             exec until a window titled TITLE is mapped and shows
 *                                             the colour RRGGBB
 *   xprobe wait TITLE RRGGBB                  milliseconds until TITLE shows RRGGBB
 *   xprobe click TITLE X Y [BUTTON]           click (X, Y) of TITLE's client area with BUTTON (1,
 *                                             the left, by default); print the milliseconds until
 *                                             the pixel at (X+3, Y+3) changes
 */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int ignore_errors(Display *d, XErrorEvent *e) {
  (void)d;
  (void)e;
  return 0;
}

/* Whether the window's UTF-8 title (_NET_WM_NAME) is `title`. */
static int titled(Display *d, Window w, const char *title) {
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char *name = NULL;
  const Atom property = XInternAtom(d, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  if (XGetWindowProperty(d, w, property, 0, 256, False, utf8, &type, &format, &n, &after, &name) !=
          Success ||
      !name)
    return 0;
  const int same = strcmp((const char *)name, title) == 0;
  XFree(name);
  return same;
}

/* The viewable window titled `title`, searched depth first below `w`. */
static Window find(Display *d, Window w, const char *title) {
  XWindowAttributes a;
  if (titled(d, w, title) && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
  Window root, parent, *children = NULL;
  unsigned int n = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n && !found; ++i) found = find(d, children[i], title);
    if (children) XFree(children);
  }
  return found;
}

static int shows(Display *d, Window w, unsigned long rgb) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return 0;
  XImage *image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return 0;
  int found = 0;
  for (int y = 0; y < a.height && !found; ++y)
    for (int x = 0; x < a.width && !found; ++x) found = (XGetPixel(image, x, y) & 0xffffff) == rgb;
  XDestroyImage(image);
  return found;
}

static unsigned long pixel(Display *d, Window w, int x, int y) {
  XImage *image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return ~0ul;
  unsigned long p = XGetPixel(image, 0, 0) & 0xffffff;
  XDestroyImage(image);
  return p;
}

/* Waits (10 s at most) until `title` is viewable and shows `rgb`; the ms since `start`. */
static double wait_for(Display *d, const char *title, unsigned long rgb, double start) {
  while (now_ms() - start < 10000) {
    Window w = find(d, DefaultRootWindow(d), title);
    if (w && shows(d, w, rgb)) return now_ms() - start;
    usleep(500);
  }
  return -1;
}

int main(int argc, char **argv) {
  Display *d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "xprobe: no display\n");
    return 2;
  }
  XSetErrorHandler(ignore_errors);
  if (argc >= 5 && strcmp(argv[1], "launch") == 0) {
    const unsigned long rgb = strtoul(argv[3], NULL, 16);
    const double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
      execvp(argv[4], argv + 4);
      _exit(127);
    }
    printf("%d\n", (int)pid);
    printf("%.1f\n", wait_for(d, argv[2], rgb, start));
    return 0;
  }
  if (argc == 4 && strcmp(argv[1], "wait") == 0) {
    printf("%.1f\n", wait_for(d, argv[2], strtoul(argv[3], NULL, 16), now_ms()));
    return 0;
  }
  if ((argc == 5 || argc == 6) && strcmp(argv[1], "click") == 0) {
    const unsigned int button = argc == 6 ? (unsigned int)atoi(argv[5]) : 1;
    Window w = find(d, DefaultRootWindow(d), argv[2]);
    if (!w) return 1;
    const int x = atoi(argv[3]), y = atoi(argv[4]);
    Window child;
    int rx, ry;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, -1, rx, ry, 0);
    XSync(d, False);
    usleep(50000);
    const unsigned long before = pixel(d, w, x + 3, y + 3);
    const double start = now_ms();
    XTestFakeButtonEvent(d, button, True, 0);
    XTestFakeButtonEvent(d, button, False, 0);
    XFlush(d);
    while (now_ms() - start < 5000) {
      if (pixel(d, w, x + 3, y + 3) != before) {
        printf("%.2f\n", now_ms() - start);
        return 0;
      }
    }
    printf("-1\n");
    return 0;
  }
  fprintf(stderr, "usage: see the comment at the top of xprobe.c\n");
  return 2;
}
