"""The program as a hostile client of the accessibility bus meets it: random methods of every
AT-SPI interface, with random and edge arguments (every boundary, indexes and offsets out of
range, huge counts, NaN and the infinities, wrong signatures), on every object the program
exposes, between presses, keys, menu commands and new boards of other sizes.

Run by ScreenReaderTest.sh (a display, a session bus and an accessibility bus of its own):
    BusFuzz.py PROGRAM [SECONDS [SEED]]
Fails on the program's end, a sanitizer's report, a call not answered within 2 s, or memory beyond
ZORVIK_FUZZ_MEMORY_MIB (the peak of its resident memory); the calls before a failure are printed,
and the seed, which plays the same run again. With --storm, a program that ended is started again
and the run goes on: the figures at the end count the ends."""

import collections
import os
import random
import sys
import tempfile
import time

from gi.repository import Gio, GLib

from atspi_bus import (ATSPI, INTROSPECTABLE, PREFIX, PROPERTIES, ROOT, STATE_SHOWING, Bus,
                       Program, program_memory, set_accessibility)

# Methods of AT-SPI that Qt's bridge does not declare, with their signatures, besides those it
# does: a client may call them all the same.
UNDECLARED = {
    "Accessible": {"GetInterfaces": ""},
    "Action": {"GetLocalizedName": "i"},
    "Application": {"RegisterEventListener": "s", "DeregisterEventListener": "s"},
    "Collection": {"GetActiveDescendant": "", "GetMatches": "(aiia{ss}iaiiasib)uib"},
    "Component": {"ScrollTo": "u", "ScrollToPoint": "uii"},
    "Document": {"GetLocale": "", "GetAttributeValue": "s", "GetAttributes": ""},
    "Hypertext": {"GetNLinks": "", "GetLink": "i", "GetLinkIndex": "i"},
    "Image": {"GetImageExtents": "u", "GetImagePosition": "u", "GetImageSize": ""},
    "Selection": {"GetSelectedChild": "i", "SelectChild": "i", "DeselectSelectedChild": "i",
                  "IsChildSelected": "i", "SelectAll": "", "ClearSelection": "",
                  "DeselectChild": "i"},
    "TableCell": {"GetRowHeaderCells": "", "GetColumnHeaderCells": "", "GetRowColumnSpan": ""},
    "Text": {"GetStringAtOffset": "iu", "ScrollSubstringTo": "iiu",
             "ScrollSubstringToPoint": "iiuii"},
}
UNDECLARED_PROPERTIES = {"Accessible": ["Locale", "AccessibleId", "HelpText"],
                         "Application": ["AtspiVersion"], "Value": ["Text"],
                         "TableCell": ["ColumnSpan", "Position", "RowSpan", "Table"]}

INT32 = [0, 1, 2, 3, -1, -2, 5, 6, 9, 10, 15, 16, 17, 20, 21, 99, 100, 255, 256, 1000,
         2**31 - 1, 2**31 - 2, -2**31, -2**31 + 1, 2**30, -2**30, 65535, 65536]
UINT32 = [0, 1, 2, 3, 4, 5, 6, 7, 8, 2**32 - 1, 2**31, 2**31 - 1, 100]
DOUBLES = [0.0, -0.0, 1.0, -1.0, 0.5, 5.0, 6.0, 6.5, 10.0, 16.0, 17.0, 20.0, 21.0, 1e9, -1e9,
           2.0**31, -2.0**31 - 1, 2.0**63, 1e308, -1e308, 1e-300, 5e-324, float("nan"),
           float("inf"), float("-inf")]
CHARACTERS = "0123456789+-$x ,.аяё\u0301\u200b\u202e\U0001F4A3\uFFFD\t\n"
# Keys: the board's and the fields' (Return and Escape left out: the menus they reach hold Exit).
KEYS = [0xFF51, 0xFF52, 0xFF53, 0xFF54, 0xFF50, 0xFF57, 0x20, 0xFF67, 0xFF09, 0xFF08, 0xFFFF,
        0x30, 0x31, 0x36, 0x39, 0x2B, 0x2D]
LEAVES = ("Новая игра", "Настройка", "О программе")  # menu items a reader may press
QUIT = "Выход"


def split_types(signature):
    """The complete types of a D-Bus signature, in order."""
    types, at = [], 0
    while at < len(signature):
        end = type_end(signature, at)
        types.append(signature[at:end])
        at = end
    return types


def type_end(signature, at):
    kind = signature[at]
    if kind == "a":
        return type_end(signature, at + 1)
    if kind in "({":
        close = ")" if kind == "(" else "}"
        at += 1
        while signature[at] != close:
            at = type_end(signature, at)
        return at + 1
    return at + 1


class Arguments:
    """Values for any signature: mostly edges and names the program knows, sometimes anything."""

    def __init__(self, rng, known):
        self.rng = rng
        self.known = known  # callable: the strings worth trying (names, interfaces, properties)

    def integer(self, low, high, edges):
        r = self.rng.random()
        if r < 0.6:
            return self.rng.choice([e for e in edges if low <= e <= high] or [low])
        if r < 0.85:
            return self.rng.randint(max(low, -5), min(high, 300))
        return self.rng.randint(low, high)

    def text(self):
        r = self.rng.random()
        if r < 0.3:
            return self.rng.choice(self.known())
        if r < 0.4:
            return ""
        if r < 0.97:
            return "".join(self.rng.choice(CHARACTERS) for _ in range(self.rng.randint(1, 12)))
        return self.rng.choice("0a ё") * self.rng.choice([1000, 65536, 1 << 20])

    def value(self, kind, depth=0):
        rng = self.rng
        if kind == "i":
            return self.integer(-2**31, 2**31 - 1, INT32)
        if kind == "u":
            return self.integer(0, 2**32 - 1, UINT32)
        if kind == "n":
            return self.integer(-2**15, 2**15 - 1, [0, 1, -1, 2**15 - 1, -2**15])
        if kind == "q":
            return self.integer(0, 2**16 - 1, [0, 1, 2**16 - 1])
        if kind == "x":
            return self.integer(-2**63, 2**63 - 1, [0, 1, -1, 2**63 - 1, -2**63, 2**31])
        if kind == "t":
            return self.integer(0, 2**64 - 1, [0, 1, 2**64 - 1, 2**32])
        if kind == "y":
            return rng.randint(0, 255)
        if kind == "b":
            return rng.random() < 0.5
        if kind == "d":
            return rng.choice(DOUBLES) if rng.random() < 0.8 else rng.uniform(-100, 100)
        if kind == "s":
            return self.text()
        if kind == "o":
            return rng.choice([ROOT, PREFIX + "null", "/", PREFIX + str(rng.randint(0, 2**32))])
        if kind == "g":
            return rng.choice(["", "i", "s", "(so)", "a{sv}"])
        if kind == "v":
            inner = rng.choice(["i", "u", "d", "s", "b", "x", "y", "(so)", "as", "a{sv}", "ai",
                                "(ii)", "v"]) if depth < 2 else "i"
            return GLib.Variant(inner, self.value(inner, depth + 1))
        if kind.startswith("a{"):
            key, item = split_types(kind[2:-1])
            return {self.value(key, depth + 1): self.value(item, depth + 1)
                    for _ in range(rng.randint(0, 3 if depth < 2 else 0))}
        if kind.startswith("a"):
            count = rng.choice([0, 1, 2, 5]) if depth < 2 else 0
            return [self.value(kind[1:], depth + 1) for _ in range(count)]
        if kind.startswith("("):
            return tuple(self.value(part, depth + 1) for part in split_types(kind[1:-1]))
        raise ValueError(kind)

    def signature(self):
        """A signature that a method may not take."""
        return "".join(self.rng.choice(["i", "s", "u", "d", "b", "v", "(ii)", "ai", "a{sv}", "x"])
                       for _ in range(self.rng.randint(0, 4)))


class Interfaces:
    """What each object says it is, from its introspection: interface → method → signature, and
    interface → properties (with their types)."""

    def __init__(self, bus):
        self.bus = bus
        self.by_xml = {}

    def of(self, path):
        answer = self.bus.call(path, INTROSPECTABLE, "Introspect")
        if answer.error:
            return {}, {}
        xml = answer.values[0]
        if xml not in self.by_xml:
            node = Gio.DBusNodeInfo.new_for_xml(xml)
            methods = {i.name: {m.name: "".join(a.signature for a in m.in_args)
                                for m in i.methods} for i in node.interfaces}
            properties = {i.name: {p.name: p.signature for p in i.properties}
                          for i in node.interfaces}
            self.by_xml[xml] = (methods, properties)
        return self.by_xml[xml]


class Fuzz:
    def __init__(self, program, seed, storm):
        self.program_path, self.storm = program, storm
        self.rng = random.Random(seed)
        self.bus = Bus()
        self.interfaces = Interfaces(self.bus)
        self.arguments = Arguments(self.rng, self.known_strings)
        self.objects = {}  # path → (role, name)
        self.history = collections.deque(maxlen=30)
        self.calls = self.errors = self.ends = self.late = 0
        self.seen = set()  # every object ever found, those gone from the program among them
        self.slowest = (0.0, "")
        self.peak = 0
        self.limit = int(os.environ.get("ZORVIK_FUZZ_MEMORY_MIB", "256")) * 1024
        self.scratch = tempfile.mkdtemp()
        self.program = None
        self.steps = collections.Counter()  # the game's steps, by kind
        self.boards = set()  # the sizes of the boards played

    # The program.
    def start(self):
        self.program = Program(self.program_path, os.path.join(self.scratch, "stderr"))
        if self.bus.find_program(self.program.pid) is None:
            self.failed("the program did not join the accessibility bus")
        self.refresh()

    def known_strings(self):
        return ["Name", "Description", "Parent", "ChildCount", "Id", "CurrentValue", "NRows",
                ATSPI + "Accessible", ATSPI + "Text", ATSPI + "Value", ATSPI + "Table",
                ATSPI + "Application", ATSPI + "Component", "Press", "SetFocus", "Toggle",
                "font-family", "10", "16", "6", "-1"]

    def refresh(self):
        """Walks the program's tree of objects from its root."""
        found, todo = {}, [ROOT]
        while todo and len(found) < 2000:
            path = todo.pop()
            if path in found:
                continue
            role = self.bus.call(path, ATSPI + "Accessible", "GetRoleName")
            name = self.bus.call(path, PROPERTIES, "Get", "ss", [ATSPI + "Accessible", "Name"])
            children = self.bus.call(path, ATSPI + "Accessible", "GetChildren")
            for answer in (role, name, children):
                self.check(answer, f"walking {path}")
            if role.error:
                continue
            found[path] = (role.values[0], "" if name.error else name.values[0])
            todo += [child for _, child in (children.values or [[]])[0]]
        self.objects = found
        self.seen.update(found)
        for table in self.find("table"):
            rows = self.bus.call(table, PROPERTIES, "Get", "ss", [ATSPI + "Table", "NRows"])
            cols = self.bus.call(table, PROPERTIES, "Get", "ss", [ATSPI + "Table", "NColumns"])
            self.check(rows, "the board's rows")
            self.check(cols, "the board's columns")
            if not rows.error and not cols.error:
                self.boards.add((rows.values[0], cols.values[0]))

    def find(self, role, name=None):
        return [path for path, (kind, named) in self.objects.items()
                if kind == role and (name is None or named == name)]

    def showing(self, path):
        states = self.bus.call(path, ATSPI + "Accessible", "GetState")
        self.check(states, f"the state of {path}")
        return not states.error and bool(states.values[0][0] & (1 << STATE_SHOWING))

    # Checking each answer.
    def check(self, answer, what):
        self.calls += 1
        self.history.append(f"{what} -> {answer} in {answer.seconds:.3f} s")
        if answer.seconds > self.slowest[0]:
            self.slowest = (answer.seconds, what)
        if answer.error:
            self.errors += 1
        if answer.late:
            if not self.storm:
                self.failed(f"not answered within 2 s: {what}")
            self.late += 1
            print(f"not answered within 2 s: {what}", flush=True)
        if answer.gone or self.program.ended():
            self.ended(what)
        if self.calls % 200 == 0:
            self.check_memory_and_reports(what)

    def check_memory_and_reports(self, what):
        report = self.program.report()
        if report:
            self.failed(f"a sanitizer's report after {what}:\n{report}")
        if not self.program.ended():
            self.peak = max(self.peak, program_memory(self.program.pid))
            if self.peak > self.limit:
                self.failed(f"{self.peak // 1024} MiB of memory after {what}")

    def ended(self, what):
        time.sleep(0.2)
        status = self.program.stop()
        report = self.program.report()
        if not self.storm or report:
            self.failed(f"the program ended (status {status}) at {what}" +
                        (f":\n{report}" if report else ""))
        self.ends += 1
        print(f"end {self.ends} (status {status}) at {what}", flush=True)
        self.start()
        raise Restarted()

    def failed(self, why):
        print("FAIL:", why)
        print("The last calls:")
        for line in self.history:
            print("   ", line)
        print(f"(seed {self.seed})", flush=True)
        if self.program and not self.program.ended():
            self.program.stop()
        sys.exit(1)

    # A random call.
    def random_call(self):
        path = self.pick_object()
        methods, properties = self.interfaces.of(path)
        interface = self.rng.choice(list(methods) + [ATSPI + k for k in UNDECLARED] +
                                    ["org.a11y.atspi.Bogus"])
        short = interface.removeprefix(ATSPI)
        table = dict(UNDECLARED.get(short, {}))
        table.update(methods.get(interface, {}))
        if not table or self.rng.random() < 0.03:
            table["Bogus"] = ""
        method = self.rng.choice(sorted(table))
        signature = table[method]
        if interface == PROPERTIES:
            self.property_call(path, method, methods, properties)
            return
        r = self.rng.random()
        if r < 0.05:
            signature = self.arguments.signature()
        elif r < 0.08 and signature:  # one argument short
            signature = "".join(split_types(signature)[:-1])
        args = [self.arguments.value(t) for t in split_types(signature)]
        if not self.forbidden(path, interface, method, signature, args):
            self.call(path, interface, method, signature, args)

    def property_call(self, path, method, methods, properties):
        interfaces = [i for i in properties if i.startswith(ATSPI)] or [ATSPI + "Accessible"]
        interface = self.rng.choice(interfaces + [ATSPI + k for k in UNDECLARED_PROPERTIES] +
                                    ["", "org.a11y.atspi.Bogus"])
        names = list(properties.get(interface, {}))
        names += UNDECLARED_PROPERTIES.get(interface.removeprefix(ATSPI), []) + ["Bogus", ""]
        name = self.rng.choice(names)
        if method == "Get":
            self.call(path, PROPERTIES, "Get", "ss", [interface, name])
        elif method == "GetAll":
            self.call(path, PROPERTIES, "GetAll", "s", [interface])
        elif method == "Set":
            kind = properties.get(interface, {}).get(name)
            kind = kind if kind and self.rng.random() < 0.7 else self.rng.choice("idsbu")
            self.call(path, PROPERTIES, "Set", "ssv",
                      [interface, name, GLib.Variant(kind, self.arguments.value(kind))])
        else:
            signature = self.arguments.signature()
            self.call(path, PROPERTIES, method, signature,
                      [self.arguments.value(t) for t in split_types(signature)])

    def forbidden(self, path, interface, method, signature, args):
        """Ending the program is the Exit command's, not a fault: no action on it, or on the
        menus that hold it, but one out of range."""
        if (interface, method, signature) != (ATSPI + "Action", "DoAction", "i"):
            return False
        role, name = self.objects.get(path, ("", ""))
        return (name == QUIT or role == "menu item" and name not in LEAVES) and 0 <= args[0] < 4

    def call(self, path, interface, method, signature, args):
        answer = self.bus.call(path, interface, method, signature, args)
        self.check(answer, f"{interface.removeprefix(ATSPI)}.{method}({signature}) "
                           f"{shorten(args)} on {self.describe(path)}")

    def describe(self, path):
        role, name = self.objects.get(path, ("?", ""))
        return f"{path.removeprefix(PREFIX)} ({role} {name!r})"

    def pick_object(self):
        r = self.rng.random()
        if r < 0.03 or not self.objects:
            return self.rng.choice([ROOT, PREFIX + "null", PREFIX + str(self.rng.randint(0, 2**32)),
                                    PREFIX + "2147483648", "/org/a11y/atspi/cache",
                                    "/org/a11y/atspi/registry/deviceeventcontroller",
                                    "/org/a11y/atspi/accessible", "/"])
        if r < 0.06:
            return self.rng.choice(sorted(self.seen))
        if r < 0.5:
            cells = self.find("table cell")
            if cells:
                return self.rng.choice(cells)
        kinds = sorted({role for role, _ in self.objects.values()})
        return self.rng.choice(self.find(self.rng.choice(kinds)))

    # Playing the game between the calls.
    def play(self):
        step = self.rng.choice([self.key, self.key, self.key, self.click, self.click,
                                self.command, self.new_board, self.close_about, self.key,
                                self.click, self.command, self.new_board, self.close_about,
                                self.reader_comes_again])
        self.steps[step.__name__] += 1
        step()

    def key(self):
        self.check(self.bus.press_key(self.rng.choice(KEYS)), "a key")

    def click(self):
        tables = self.find("table")
        if not tables:
            return
        extents = self.bus.call(tables[0], ATSPI + "Component", "GetExtents", "u", [0])
        self.check(extents, "the board's extents")
        if extents.error:
            return
        x, y, width, height = extents.values[0]
        if width <= 0 or height <= 0:
            return
        self.check(self.bus.click(x + self.rng.randrange(width), y + self.rng.randrange(height),
                                  self.rng.choice([1, 1, 3])), "a click on the board")

    def command(self):
        items = self.find("menu item", self.rng.choice(LEAVES))
        if items:
            self.call(items[0], ATSPI + "Action", "DoAction", "i", [0])
        self.refresh()

    def new_board(self):
        """New sizes in the settings window, when it shows, and OK; else the menu's way to it."""
        windows = [p for p in self.find("filler", "Настройка") + self.find("dialog", "Настройка")
                   + self.find("frame", "Настройка")]
        if not windows or not self.showing(windows[0]):
            items = self.find("menu item", "Настройка")
            if items:
                self.call(items[0], ATSPI + "Action", "DoAction", "i", [0])
            self.refresh()
            return
        fields = self.find("spin box")
        for field in fields:
            wanted = str(self.rng.randint(1, 20)) if self.rng.random() < 0.9 else \
                self.arguments.text()
            self.call(field, ATSPI + "EditableText", "SetTextContents", "s", [wanted])
        for ok in self.find("push button", "OK"):
            self.call(ok, ATSPI + "Action", "DoAction", "i", [0])
        self.refresh()

    def close_about(self):
        for window in self.find("dialog") + self.find("frame"):
            if self.objects[window][1] == "О программе" and self.showing(window):
                for ok in self.find("push button", "OK"):
                    self.call(ok, ATSPI + "Action", "DoAction", "i", [0])
        self.refresh()

    def reader_comes_again(self):
        """Accessibility turned off and on, as the desktop does when a reader stops and starts."""
        for on in (False, True):
            set_accessibility(on)
        self.refresh()

    def run(self, seconds, seed):
        self.seed = seed
        self.start()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                if self.rng.random() < 0.1:
                    self.play()
                else:
                    self.random_call()
                if self.rng.random() < 0.01:
                    self.refresh()
            except Restarted:
                pass
        self.check_memory_and_reports("the run")
        status = self.program.stop()
        report = self.program.report()
        if report:
            self.failed(f"a sanitizer's report at the end:\n{report}")
        print(f"{self.calls} calls in {seconds:g} s ({self.errors} answered with an error), "
              f"{self.ends} ends of the program, {self.late} calls not answered within 2 s, "
              f"the slowest answer {self.slowest[0]:.3f} s "
              f"({self.slowest[1]}), peak memory {self.peak // 1024} MiB; "
              f"the program's status at SIGTERM {status}; seed {seed}")
        print("the game's steps:", dict(self.steps), "; boards played:",
              " ".join(f"{r}x{c}" for r, c in sorted(self.boards)))
        if self.ends or self.late:
            sys.exit(1)
        print("PASS")


class Restarted(Exception):
    pass


def shorten(args):
    text = repr(args)
    return text if len(text) < 120 else text[:100] + f"... ({len(text)} characters)"


def main():
    arguments = [a for a in sys.argv[1:] if a != "--storm"]
    program = arguments[0]
    seconds = float(arguments[1]) if len(arguments) > 1 else 60
    seed = int(arguments[2]) if len(arguments) > 2 else random.SystemRandom().randrange(2**32)
    print(f"fuzzing the accessibility bus for {seconds:g} s, seed {seed}", flush=True)
    fuzz = Fuzz(program, seed, "--storm" in sys.argv)
    try:
        fuzz.run(seconds, seed)
    finally:  # the program is not left running, whatever ends the run
        if fuzz.program and not fuzz.program.ended():
            fuzz.program.stop()


main()
