"""What the screen reader tests share: finding the program and its objects on the accessibility
bus, and typing keys as the registry types them."""

import sys
import time

import pyatspi

KEYS = {"Left": 0xFF51, "Right": 0xFF53, "Up": 0xFF52, "Down": 0xFF54, "Home": 0xFF50,
        "End": 0xFF57, "Tab": 0xFF09, "space": 0x20, "Menu": 0xFF67, "BackSpace": 0xFF08,
        "F10": 0xFFC7, "Alt_L": 0xFFE9, "Escape": 0xFF1B, "KP_Enter": 0xFF8D,
        **{digit: ord(digit) for digit in "0123456789"}}


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def wait_for(what, find, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail(f"no {what} within {seconds} s")


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "zorvik":
            return app
    return None


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: a.getRole() == role and (name is None or a.name == name))


def window_named(app, title):
    for window in app:
        if window is not None and window.name == title:
            return window
    return None


def press_key(name):
    # As the registry types it: a key with a modifier held does not come through as one.
    pyatspi.Registry.generateKeyboardEvent(KEYS[name], None, pyatspi.KEY_SYM)
