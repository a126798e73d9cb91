"""Another program on an X display, as the session test needs one: it pings the program that owns
a window as a window manager does, until the program has answered (by then it has handled every
event the server sent it before), and asks the window to close as its frame's close button would.
Through Xlib itself, which Python reaches with ctypes.

    python3 x_client.py close WINDOW   (WINDOW as xwininfo gives it, DISPLAY the display)
"""

import ctypes
import select
import sys
import time

X = ctypes.cdll.LoadLibrary("libX11.so.6")
X.XOpenDisplay.restype = ctypes.c_void_p
X.XDefaultRootWindow.restype = ctypes.c_ulong
X.XInternAtom.restype = ctypes.c_ulong

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


display = ctypes.c_void_p(X.XOpenDisplay(None))
if not display:
    sys.exit("x_client: no display")
root = ctypes.c_ulong(X.XDefaultRootWindow(display))


def atom(name):
    return X.XInternAtom(display, name.encode(), 0)


def protocol(window, name, stamp):
    event = Event()
    event.client.type = CLIENT_MESSAGE
    event.client.window = window
    event.client.message_type = atom("WM_PROTOCOLS")
    event.client.format = 32
    event.client.data[0] = atom(name)
    event.client.data[1] = stamp
    event.client.data[2] = window
    X.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), ctypes.byref(event))
    X.XSync(display, 0)


def ping(window, stamp, seconds=10):
    """Until the program answers, which it does on the root window."""
    X.XSelectInput(display, root, ctypes.c_long(STRUCTURE_NOTIFY_MASK))
    protocol(window, "_NET_WM_PING", stamp)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while X.XPending(display):
            event = Event()
            X.XNextEvent(display, ctypes.byref(event))
            if (event.type == CLIENT_MESSAGE and event.client.data[0] == atom("_NET_WM_PING")
                    and event.client.data[1] == stamp):
                return
        select.select([X.XConnectionNumber(display)], [], [], end - time.monotonic())
    sys.exit("x_client: the program did not answer")


if sys.argv[1:2] == ["close"]:
    window = int(sys.argv[2], 0)
    # Twice: a call that the first answer's handling left queued has been made by the second.
    ping(window, 1)
    ping(window, 2)
    protocol(window, "WM_DELETE_WINDOW", 0)
