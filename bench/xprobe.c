/* Measures a program's windows from outside, over X11: when a window first shows its content, and
 * how long a click or a key takes to change a pixel.
 *
 *   xprobe launch [--parts] [--cpu-of PID] TITLE RRGGBB CMD [ARG...]
 *                                             start CMD; print its pid, then the milliseconds from
 *                                             exec until a window titled TITLE is mapped and shows
 *                                             the colour RRGGBB (with --parts: and has drawn the
 *                                             rest of its first frame, which it shows in parts),
 *                                             the exposes the window had until then, the images
 *                                             drawn over all of it, and the milliseconds that
 *                                             CMD's process and process PID have run by then
 *   xprobe wait TITLE RRGGBB                  milliseconds until TITLE shows RRGGBB
 *   xprobe wm                                 wait (10 s at most) until a window manager runs
 *   xprobe click TITLE X Y [BUTTON]           click (X, Y) of TITLE's client area with BUTTON (1,
 *                                             the left, by default); print the milliseconds until
 *                                             the pixel at (X+3, Y+3) changes, and the rectangle
 *                                             round what the window drew (X1 Y1 X2 Y2, the right
 *                                             and bottom edges excluded)
 *   xprobe key TITLE X Y KEYSYM               press and release the key (an X key symbol's name,
 *                                             as "Menu") with TITLE focused; print the same
 *   xprobe type TITLE KEYSYM                  press and release the key with TITLE focused, then
 *                                             leave a tenth of a second for what it draws
 *
 * Launch, click and key look at the pixels only when the X server reports that the window was drawn
 * on (the DAMAGE extension), so that the watching does not load the server while the program
 * under test needs it. Used by bench/startup and bench/startup-windows.
 */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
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

static int ignore_errors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

/* Whether the window's UTF-8 title (_NET_WM_NAME) is `title`. */
static int titled(Display* d, Window w, const char* title) {
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* name = NULL;
  const Atom property = XInternAtom(d, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  if (XGetWindowProperty(d, w, property, 0, 256, False, utf8, &type, &format, &n, &after, &name) !=
          Success ||
      !name)
    return 0;
  const int same = strcmp((const char*)name, title) == 0;
  XFree(name);
  return same;
}

/* The viewable window titled `title`, searched depth first below `w`. */
static Window find(Display* d, Window w, const char* title) {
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

static int shows(Display* d, Window w, unsigned long rgb) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return 0;
  XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return 0;
  int found = 0;
  for (int y = 0; y < a.height && !found; ++y)
    for (int x = 0; x < a.width && !found; ++x) found = (XGetPixel(image, x, y) & 0xffffff) == rgb;
  XDestroyImage(image);
  return found;
}

static unsigned long pixel(Display* d, Window w, int x, int y) {
  XImage* image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return ~0ul;
  unsigned long p = XGetPixel(image, 0, 0) & 0xffffff;
  XDestroyImage(image);
  return p;
}

/* Waits (10 s at most) until `title` is viewable and shows `rgb`; the ms since `start`. */
static double wait_for(Display* d, const char* title, unsigned long rgb, double start) {
  while (now_ms() - start < 10000) {
    Window w = find(d, DefaultRootWindow(d), title);
    if (w && shows(d, w, rgb)) return now_ms() - start;
    usleep(500);
  }
  return -1;
}

/* The next event, waiting until `deadline` (ms) at most; 0 when the time is up. */
static int next_event(Display* d, XEvent* event, double deadline) {
  while (!XPending(d)) {
    const double left = deadline - now_ms();
    if (left <= 0) return 0;
    struct pollfd fd = {ConnectionNumber(d), POLLIN, 0};
    poll(&fd, 1, (int)left + 1);
  }
  XNextEvent(d, event);
  return 1;
}

static int viewable(Display* d, Window w) {
  XWindowAttributes a;
  return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

/* What launch saw of the window until its first frame was drawn. */
struct first_paint {
  double ms;
  int exposes;         /* series of Expose events: the server asking for a repaint */
  int whole_transfers; /* images drawn over the whole client area at once */
  double cpu_ms;       /* the program's run time then, all its threads */
  double other_cpu_ms; /* the run time of the other process named, if any */
};

/* The ms that the threads of process `pid` have run so far; 0 for none. */
static double run_ms(int pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/task", pid);
  DIR* tasks = pid > 0 ? opendir(path) : NULL;
  if (!tasks) return 0;
  double ns = 0;
  struct dirent* task;
  while ((task = readdir(tasks))) {
    if (task->d_name[0] == '.') continue;
    char stat[sizeof path + sizeof task->d_name + 16];
    snprintf(stat, sizeof stat, "%s/%s/schedstat", path, task->d_name);
    FILE* f = fopen(stat, "r");
    unsigned long long ran = 0;
    if (f && fscanf(f, "%llu", &ran) == 1) ns += (double)ran;
    if (f) fclose(f);
  }
  closedir(tasks);
  return ns / 1e6;
}

static int overlaps(const XRectangle* a, const XRectangle* b) {
  return a->x < b->x + b->width && b->x < a->x + a->width && a->y < b->y + b->height &&
         b->y < a->y + a->height;
}

/* The window's client area on the screen, in the root window's coordinates. */
static XRectangle on_screen(Display* d, Window w) {
  XWindowAttributes a;
  XRectangle r = {0, 0, 0, 0};
  Window child;
  int x, y;
  if (XGetWindowAttributes(d, w, &a) &&
      XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child))
    r = (XRectangle){(short)x, (short)y, (unsigned short)a.width, (unsigned short)a.height};
  return r;
}

/* Starts the command and waits (10 s at most) until a window titled `title` is viewable and
 * shows `rgb`, and where `parts` is set, until the rest of its first frame is drawn too: until
 * nothing more has been drawn on its client area for a fifth of a second (2 s at most). The ms
 * since just before the start until then (until the last drawing of the frame), the exposes and
 * whole-window images until then, and the run time then of the program and of the process
 * `other`. Every window the program creates on the root is watched from its creation, before the
 * window manager takes it into a frame; only the titled window's count. */
static struct first_paint launch(Display* d, const char* title, unsigned long rgb, char** command,
                                 int damage, int other, int parts) {
  struct first_paint seen = {-1, 0, 0, 0, 0};
  const Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  /* Drawing into any window shows on the root's damage, which reports each rectangle drawn. */
  const Damage drawn = XDamageCreate(d, root, XDamageReportRawRectangles);
  XSync(d, False);
  const double start = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(command[0], command);
    _exit(127);
  }
  printf("%d\n", (int)pid);
  fflush(stdout);
  XEvent event;
  Window target = 0;
  double shown = -1, deadline = start + 10000;
  /* Without parts, once the window shows its colour only what is already queued is taken in. */
  while ((parts || shown < 0 || XPending(d)) && next_event(d, &event, deadline)) {
    Window w = 0;
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      XSelectInput(d, event.xcreatewindow.window,
                   StructureNotifyMask | PropertyChangeMask | ExposureMask);
    } else if (event.type == damage + XDamageNotify) {
      const XDamageNotifyEvent* notify = (const XDamageNotifyEvent*)&event;
      XDamageSubtract(d, drawn, None, None);
      if (!target) continue;
      const XRectangle client = on_screen(d, target);
      if (!overlaps(&notify->area, &client)) continue;
      if (notify->area.x == client.x && notify->area.y == client.y &&
          notify->area.width == client.width && notify->area.height == client.height)
        ++seen.whole_transfers;
      if (shown >= 0 && parts) {
        /* More of the first frame: it ends a fifth of a second after its last drawing. */
        seen.ms = now_ms() - start;
        seen.cpu_ms = run_ms(pid);
        seen.other_cpu_ms = run_ms(other);
        const double quiet = now_ms() + 200, longest = start + shown + 2000;
        deadline = quiet < longest ? quiet : longest;
        continue;
      }
      w = target;
    } else if (event.type == Expose) {
      if (event.xexpose.count == 0 && titled(d, event.xexpose.window, title)) ++seen.exposes;
      w = event.xexpose.window;
    } else if (event.type == MapNotify || event.type == PropertyNotify) {
      w = event.type == MapNotify ? event.xmap.window : event.xproperty.window;
    }
    if (shown >= 0 || !w || !titled(d, w, title)) continue;
    target = w;
    if (viewable(d, w) && shows(d, w, rgb)) {
      shown = seen.ms = now_ms() - start;
      seen.cpu_ms = run_ms(pid);
      seen.other_cpu_ms = run_ms(other);
      /* What the server did before the pixels were read is still queued: take it in too. */
      XSync(d, False);
      deadline = now_ms() + (parts ? 200 : 0);
    }
  }
  XDamageDestroy(d, drawn);
  return seen;
}

/* What a press or a key changed: the ms from the act until the pixel at (x+3, y+3) changed (-1
 * when it did not within 5 s), and the rectangle round everything drawn on the window from the act
 * until a tenth of a second after the change, in the window's coordinates, right and bottom edges
 * excluded. */
struct change {
  double ms;
  int x1, y1, x2, y2;
};

static void take_in(struct change* c, const XRectangle* r) {
  if (c->x2 <= c->x1) {
    *c = (struct change){c->ms, r->x, r->y, r->x + r->width, r->y + r->height};
    return;
  }
  if (r->x < c->x1) c->x1 = r->x;
  if (r->y < c->y1) c->y1 = r->y;
  if (r->x + r->width > c->x2) c->x2 = r->x + r->width;
  if (r->y + r->height > c->y2) c->y2 = r->y + r->height;
}

static int holds(const XRectangle* r, int x, int y) {
  return x >= r->x && x < r->x + r->width && y >= r->y && y < r->y + r->height;
}

/* Waits (5 s at most) for the pixel at (x+3, y+3) of `w` to change once `act` has run, or for `w`
 * to be unmapped; what changed. Each drawing on the window is reported with its rectangle; the
 * pixel is read only after a drawing over it. */
static struct change until_changed(Display* d, Window w, int x, int y, int damage,
                                   void (*act)(Display*, unsigned int), unsigned int what) {
  struct change seen = {-1, 0, 0, 0, 0};
  const Damage watch = XDamageCreate(d, w, XDamageReportRawRectangles);
  XSelectInput(d, w, StructureNotifyMask);
  XSync(d, False);
  XEvent event;
  while (XPending(d)) XNextEvent(d, &event); /* what came before */
  const unsigned long before = pixel(d, w, x + 3, y + 3);
  const double start = now_ms();
  double deadline = start + 5000;
  act(d, what);
  XFlush(d);
  while (next_event(d, &event, deadline)) {
    if (event.type == UnmapNotify && event.xunmap.window == w) {
      if (seen.ms < 0) seen.ms = now_ms() - start;
      break;
    }
    if (event.type != damage + XDamageNotify) continue;
    const XRectangle* area = &((const XDamageNotifyEvent*)&event)->area;
    take_in(&seen, area);
    if (seen.ms < 0 && holds(area, x + 3, y + 3) && pixel(d, w, x + 3, y + 3) != before) {
      seen.ms = now_ms() - start;
      deadline = now_ms() + 100;
    } else if (seen.ms >= 0) {
      deadline = now_ms() + 100;
    }
  }
  XDamageDestroy(d, watch);
  if (seen.ms < 0) seen.x1 = seen.y1 = seen.x2 = seen.y2 = 0;
  return seen;
}

static void press_button(Display* d, unsigned int button) {
  XTestFakeButtonEvent(d, button, True, 0);
  XTestFakeButtonEvent(d, button, False, 0);
}

static void press_key(Display* d, unsigned int code) {
  XTestFakeKeyEvent(d, code, True, 0);
  XTestFakeKeyEvent(d, code, False, 0);
}

/* Clicks (x, y) of `w`; what changed. */
static struct change click(Display* d, Window w, int x, int y, unsigned int button, int damage) {
  Window child;
  int rx, ry;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
  XTestFakeMotionEvent(d, -1, rx, ry, 0);
  XSync(d, False);
  usleep(50000);
  return until_changed(d, w, x, y, damage, press_button, button);
}

/* Presses the key on `w`, which has the focus; what changed. */
static struct change key(Display* d, Window w, int x, int y, const char* name, int damage) {
  const KeySym symbol = XStringToKeysym(name);
  if (symbol == NoSymbol) return (struct change){-1, 0, 0, 0, 0};
  return until_changed(d, w, x, y, damage, press_key, XKeysymToKeycode(d, symbol));
}

/* A window manager that follows the freedesktop hints announces itself on the root window. */
static int wait_for_window_manager(Display* d) {
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  const double start = now_ms();
  while (now_ms() - start < 10000) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data) {
      XFree(data);
      if (count > 0) return 0;
    }
    usleep(10000);
  }
  return 1;
}

static void print_change(struct change c) {
  printf("%.2f %d %d %d %d\n", c.ms, c.x1, c.y1, c.x2, c.y2);
}

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "xprobe: no display\n");
    return 2;
  }
  XSetErrorHandler(ignore_errors);
  int damage, damage_error;
  if (!XDamageQueryExtension(d, &damage, &damage_error)) {
    fprintf(stderr, "xprobe: the display has no DAMAGE extension\n");
    return 2;
  }
  if (argc >= 5 && strcmp(argv[1], "launch") == 0) {
    char** rest = argv + 2;
    int other = 0, parts = 0;
    for (; rest + 3 < argv + argc && strncmp(rest[0], "--", 2) == 0; ++rest) {
      if (strcmp(rest[0], "--parts") == 0) parts = 1;
      if (strcmp(rest[0], "--cpu-of") == 0) other = atoi(*++rest);
    }
    const struct first_paint seen =
        launch(d, rest[0], strtoul(rest[1], NULL, 16), rest + 2, damage, other, parts);
    printf("%.1f %d %d %.1f %.1f\n", seen.ms, seen.exposes, seen.whole_transfers, seen.cpu_ms,
           seen.other_cpu_ms);
    return 0;
  }
  if (argc == 4 && strcmp(argv[1], "wait") == 0) {
    printf("%.1f\n", wait_for(d, argv[2], strtoul(argv[3], NULL, 16), now_ms()));
    return 0;
  }
  if (argc == 2 && strcmp(argv[1], "wm") == 0) return wait_for_window_manager(d);
  if ((argc == 5 || argc == 6) && strcmp(argv[1], "click") == 0) {
    const unsigned int button = argc == 6 ? (unsigned int)atoi(argv[5]) : 1;
    Window w = find(d, DefaultRootWindow(d), argv[2]);
    if (!w) return 1;
    print_change(click(d, w, atoi(argv[3]), atoi(argv[4]), button, damage));
    return 0;
  }
  if (argc == 4 && strcmp(argv[1], "type") == 0) {
    const KeySym symbol = XStringToKeysym(argv[3]);
    if (!find(d, DefaultRootWindow(d), argv[2]) || symbol == NoSymbol) return 1;
    press_key(d, XKeysymToKeycode(d, symbol));
    XSync(d, False);
    usleep(100000); /* what the key draws is no part of what is measured next */
    return 0;
  }
  if (argc == 6 && strcmp(argv[1], "key") == 0) {
    Window w = find(d, DefaultRootWindow(d), argv[2]);
    if (!w) return 1;
    print_change(key(d, w, atoi(argv[3]), atoi(argv[4]), argv[5], damage));
    return 0;
  }
  fprintf(stderr, "usage: see the comment at the top of xprobe.c\n");
  return 2;
}
