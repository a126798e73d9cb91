"""A plain client of the accessibility bus, as any program of the desktop may be one: it finds the
program's objects and calls any method on them with any arguments, each call within a deadline,
and tells a value, an error and no answer apart. The bus and the registry are those of the session
bus that the test runs on (ScreenReaderTest.sh starts one of its own)."""

import subprocess
import sys
import time

from gi.repository import Gio, GLib

PREFIX = "/org/a11y/atspi/accessible/"
ROOT = PREFIX + "root"
ATSPI = "org.a11y.atspi."
PROPERTIES = "org.freedesktop.DBus.Properties"
INTROSPECTABLE = "org.freedesktop.DBus.Introspectable"
REGISTRY = "org.a11y.atspi.Registry"
DEVICES = "/org/a11y/atspi/registry/deviceeventcontroller"
KEY_SYM = 3  # GenerateKeyboardEvent's kind: the key named by its keysym, pressed and released
DEADLINE_MS = 2000


class Answer:
    """What a call came back with: the values, or the error's D-Bus name and text; `late` when it
    was not answered within the deadline, `gone` when the program left the bus without answering."""

    def __init__(self, values=None, error=None, message="", seconds=0.0):
        self.values, self.error, self.message, self.seconds = values, error, message, seconds

    @property
    def late(self):
        return self.error == "timeout"

    @property
    def gone(self):
        return self.error in ("org.freedesktop.DBus.Error.NoReply",
                              "org.freedesktop.DBus.Error.ServiceUnknown")

    def __repr__(self):
        if self.error:
            return f"error {self.error} ({self.message[:120]})"
        return repr(self.values)[:200]


def accessibility_bus_address():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType("(s)"), 0, 10000, None)
    return reply.unpack()[0]


def set_accessibility(on):
    """Turns accessibility on or off for the session, as the desktop does for a reader."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    status = ("org.a11y.Status", "IsEnabled", GLib.Variant("b", on))
    session.call_sync("org.a11y.Bus", "/org/a11y/bus", PROPERTIES, "Set",
                      GLib.Variant("(ssv)", status), None, 0, 10000, None)


class Bus:
    """The accessibility bus, and calls on it to one program's connection."""

    def __init__(self):
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                 | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        self.connection = Gio.DBusConnection.new_for_address_sync(
            accessibility_bus_address(), flags, None, None)
        self.name = None

    def call_to(self, name, path, interface, method, signature="", args=(), deadline=DEADLINE_MS):
        body = GLib.Variant(f"({signature})", tuple(args)) if signature else None
        start = time.monotonic()
        try:
            reply = self.connection.call_sync(name, path, interface, method, body, None,
                                              Gio.DBusCallFlags.NO_AUTO_START, deadline, None)
            return Answer(values=reply.unpack(), seconds=time.monotonic() - start)
        except GLib.Error as error:
            seconds = time.monotonic() - start
            if error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT):
                return Answer(error="timeout", message=error.message, seconds=seconds)
            remote = Gio.DBusError.get_remote_error(error) or error.message
            return Answer(error=remote, message=error.message, seconds=seconds)

    def call(self, path, interface, method, signature="", args=(), deadline=DEADLINE_MS):
        """A call on the program's object at `path`."""
        return self.call_to(self.name, path, interface, method, signature, args, deadline)

    def find_program(self, pid, seconds=20):
        """Waits for the process's connection to join the registry's desktop; its name."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            desktop = self.call_to(REGISTRY, ROOT, ATSPI + "Accessible", "GetChildren")
            for name, _ in (desktop.values or [[]])[0]:
                owner = self.call_to("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus", "GetConnectionUnixProcessID", "s",
                                     [name])
                if owner.values == (pid,):
                    self.name = name
                    return name
            time.sleep(0.1)
        return None

    # What a reader asks most, failing the test where the program does not answer.
    def must(self, path, interface, method, signature="", args=()):
        answer = self.call(path, ATSPI + interface if "." not in interface else interface,
                           method, signature, args)
        if answer.error:
            raise BusFailure(f"{interface}.{method}{tuple(args)} on {path}: {answer}")
        return answer.values

    def children(self, path):
        return [child for _, child in self.must(path, "Accessible", "GetChildren")[0]]

    def role(self, path):
        return self.must(path, "Accessible", "GetRoleName")[0]

    def property(self, path, interface, name):
        return self.must(path, PROPERTIES, "Get", "ss", [ATSPI + interface, name])[0]

    def find(self, role, name=None, under=ROOT):
        """The first object of that role (and name), depth first; a table's cells are passed
        over."""
        for child in self.children(under):
            kind = self.role(child)
            if kind == role and (name is None or
                                 self.property(child, "Accessible", "Name") == name):
                return child
            if kind != "table":
                found = self.find(role, name, child)
                if found:
                    return found
        return None

    def states(self, path):
        return set(self.must(path, "Accessible", "GetState")[0])

    def press_key(self, keysym):
        """A key as the registry types it, to whichever window has the focus."""
        return self.call_to(REGISTRY, DEVICES, ATSPI + "DeviceEventController",
                            "GenerateKeyboardEvent", "isu", [keysym, "", KEY_SYM])

    def click(self, x, y, button=1):
        return self.call_to(REGISTRY, DEVICES, ATSPI + "DeviceEventController",
                            "GenerateMouseEvent", "iis", [x, y, f"b{button}c"])


class BusFailure(Exception):
    pass


STATE_SHOWING = 25  # AT-SPI's number for the state


def program_memory(pid):
    """The peak of the process's resident memory, in KiB."""
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


class Program:
    """The program started as a desktop would start it, what it says kept in a file, which is read
    for the sanitizers' reports."""

    REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
               "SUMMARY: UndefinedBehaviorSanitizer")

    def __init__(self, path, errors):
        self.errors_path = errors
        self.errors = open(errors, "wb")
        self.process = subprocess.Popen([path], stdout=self.errors, stderr=self.errors)

    @property
    def pid(self):
        return self.process.pid

    def report(self):
        """A sanitizer's report on standard error, or None."""
        with open(self.errors_path, encoding="utf-8", errors="replace") as said:
            text = said.read()
        for mark in self.REPORTS:
            at = text.find(mark)
            if at >= 0:
                return text[max(0, at - 200):at + 3000]
        return None

    def ended(self):
        return self.process.poll() is not None

    def stop(self):
        if not self.ended():
            self.process.terminate()
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.errors.close()
        return self.process.returncode


def fail(message):
    print("FAIL:", message, flush=True)
    sys.exit(1)
