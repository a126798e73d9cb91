"""The accessibility bus as a door into the program: calls that any client may make, each a row of
what is called on which object and what it must answer (a value, or an error by its D-Bus name),
each within 2 s and the program alive after it; with arguments out of range, huge, NaN and
infinite, and signatures the methods do not take, on the settings fields, the board, its cells
and a cell that a reader still holds after the board shrank.

Run by ScreenReaderTest.sh on a display and session bus of its own: BusCallsTest.py PROGRAM
[--ratio 2], the second on an X server whose screen has twice the pixels (Xft.dpi 192), where the
places told and the points given are the window system's pixels."""

import math
import os
import subprocess
import sys
import tempfile
import time

from gi.repository import GLib

from atspi_bus import ATSPI, PROPERTIES, ROOT, Bus, Program, fail, program_memory

ACCESSIBLE, TEXT, VALUE, TABLE, COMPONENT = (
    ATSPI + name for name in ("Accessible", "Text", "Value", "Table", "Component"))
INT_MAX, INT_MIN = 2**31 - 1, -2**31
NULL = "/org/a11y/atspi/null"  # the reference to no object
INVALID_ARGS = "org.freedesktop.DBus.Error.InvalidArgs"
UNKNOWN_METHOD = "org.freedesktop.DBus.Error.UnknownMethod"
# What the rows may grow the program's memory by: the answers are small.
MEMORY_GROWTH_MIB = 64


# What a row expects, as a test of the answer and the words for it.
def equals(*values):
    return lambda a: not a.error and a.values == values, f"= {values}"


def error(*names):
    return lambda a: a.error in names, f"the error {' or '.join(names)}"


def has(**items):
    return (lambda a: not a.error and all(a.values[0].get(k) == v for k, v in items.items()),
            f"a dictionary with {items}")


def refers_to(path):
    return lambda a: not a.error and a.values[0][1] == path, f"a reference to {path}"


def answers():
    return lambda a: not a.error, "a value"


def rows(field, whole):
    """The calls on the application and the settings window's first field, whose text "10"
    covers `whole`, before the board is played."""
    return [
        # Qt's bridge reads a property's name that GetAll has not, and crashed.
        (ROOT, PROPERTIES, "GetAll", "s", [ACCESSIBLE], has(Name="zorvik")),
        (ROOT, PROPERTIES, "GetAll", "s", [ATSPI + "Application"], has(ToolkitName="Qt")),
        (ROOT, PROPERTIES, "GetAll", "s", [ATSPI + "Text"],
         error("org.freedesktop.DBus.Error.UnknownInterface")),
        (field, PROPERTIES, "GetAll", "s", [ACCESSIBLE], has(Name="по горизонтали")),
        (field, PROPERTIES, "GetAll", "s", [TEXT], has(CharacterCount=2)),
        (field, PROPERTIES, "GetAll", "s", [VALUE], has(CurrentValue=10.0, MinimumValue=6.0)),
        # The bridge never answered these.
        (ROOT, PROPERTIES, "Set", "ssv", [ATSPI + "Application", "Id", ("i", 7)], equals()),
        (ROOT, PROPERTIES, "Get", "ss", [ATSPI + "Application", "Id"], equals(7)),
        (field, TEXT, "GetBoundedRanges", "iiiiuuu", [0, 0, 100, 100, 0, 0, 0],
         error("org.freedesktop.DBus.Error.NotSupported")),
        # The bridge took the number for another type and crashed within three calls; a number
        # is held to the field's range, NaN changes nothing.
        *[row for wanted, shown in ((5, 6), (6, 6), (10, 10), (16, 16), (math.inf, 16),
                                    (-math.inf, 6), (1e300, 16), (11.6, 12), (math.nan, 12))
          for row in ((field, VALUE, "SetCurrentValue", "d", [wanted], equals()),
                      (field, PROPERTIES, "Get", "ss", [VALUE, "CurrentValue"],
                       equals(float(shown))))],
        (field, PROPERTIES, "Set", "ssv", [VALUE, "CurrentValue", ("d", math.nan)], equals()),
        (field, PROPERTIES, "Set", "ssv", [VALUE, "CurrentValue", ("d", -1e300)], equals()),
        (field, TEXT, "GetText", "ii", [0, -1], equals("6")),
        (field, ATSPI + "EditableText", "SetTextContents", "s", ["10"], equals(True)),
        # The bridge measured a range up to its end, and past the largest offset froze.
        (field, TEXT, "GetRangeExtents", "iiu", [2147483646, INT_MAX, 0], answers()),
        (field, TEXT, "GetRangeExtents", "iiu", [0, INT_MAX, 0], equals(*whole)),
        (field, TEXT, "GetRangeExtents", "iiu", [INT_MIN, 100000000, 1], answers()),
        # The bridge made a text of the length given, 8 GB for the largest. The length counts
        # bytes in UTF-8; past them, the text is inserted whole.
        (field, ATSPI + "EditableText", "InsertText", "isi", [0, "", INT_MAX], equals(True)),
        (field, ATSPI + "EditableText", "InsertText", "isi", [0, "1", INT_MAX], equals(True)),
        (field, ATSPI + "EditableText", "InsertText", "isi", [INT_MAX, "ёж", 2], equals(True)),
        (field, ATSPI + "EditableText", "InsertText", "isi", [0, "9", -1], equals(True)),
        (field, TEXT, "GetText", "ii", [0, -1], equals("110ё")),
        (field, ATSPI + "EditableText", "SetTextContents", "s", ["10"], equals(True)),
        # Signatures the methods do not take: the bridge read past the call's arguments.
        (ROOT, ACCESSIBLE, "GetChildAtIndex", "", [], error(INVALID_ARGS)),
        (field, ATSPI + "Action", "GetDescription", "", [], error(INVALID_ARGS)),
        (field, ATSPI + "Component", "GetAccessibleAtPoint", "a{sv}", [{}], error(INVALID_ARGS)),
        (field, PROPERTIES, "Get", "s", [ACCESSIBLE], error(INVALID_ARGS)),
        (field, TEXT, "GetText", "ss", ["0", "1"], error(INVALID_ARGS)),
        (field, TEXT, "Bogus", "i", [1], error(UNKNOWN_METHOD)),
        (ROOT, ACCESSIBLE, "GetInterfaces", "", [], answers()),
        (field, ATSPI + "Action", "DoAction", "i", [99], error(INVALID_ARGS)),
        (field, ATSPI + "Action", "GetName", "i", [-1], error(INVALID_ARGS)),
        (field, ATSPI + "Component", "GetExtents", "u", [7], error(INVALID_ARGS)),
    ]


def board_rows(board, cell_1_1):
    """The calls on a 6 by 6 board, a reader's cells of a larger one among them."""
    return [
        # The bridge took a cell at any row and column for granted, and crashed where there is
        # none.
        (board, TABLE, "GetRowExtentAt", "ii", [10, 10], equals(0)),
        (board, TABLE, "GetRowExtentAt", "ii", [1, -1], equals(0)),
        (board, TABLE, "GetColumnExtentAt", "ii", [10, 0], equals(0)),
        (board, TABLE, "IsSelected", "ii", [99, 99], equals(False)),
        *[(board, TABLE, "GetRowColumnExtentsAtIndex", "i", [index],
           equals(False, -1, -1, 0, 0, False)) for index in (100, 36, -1)],
        (board, TABLE, "GetAccessibleAt", "ii", [6, 0], refers_to(NULL)),
        (board, TABLE, "GetIndexAt", "ii", [0, 6], equals(-1)),
        (board, TABLE, "GetRowAtIndex", "i", [36], equals(-1)),
        (board, TABLE, "GetColumnAtIndex", "i", [INT_MIN], equals(-1)),
        (board, ACCESSIBLE, "GetChildAtIndex", "i", [36], refers_to(NULL)),
        # and inside the board, the cells as they are
        (board, TABLE, "GetRowExtentAt", "ii", [5, 5], equals(1)),
        (board, TABLE, "GetRowColumnExtentsAtIndex", "i", [7], equals(True, 1, 1, 1, 1, False)),
        (board, TABLE, "GetIndexAt", "ii", [1, 1], equals(7)),
        (board, TABLE, "GetAccessibleAt", "ii", [0, 0], refers_to(cell_1_1)),
        (board, PROPERTIES, "GetAll", "s", [TABLE], has(NRows=6, NColumns=6)),
    ]


def stale_rows(stale, board):
    """The calls on a cell of a 16 by 16 board that a reader still holds on a 6 by 6 one: an object
    the program no longer has."""
    # (D-Bus says so of the properties' interface)
    gone = error("org.freedesktop.DBus.Error.UnknownObject",
                 "org.freedesktop.DBus.Error.UnknownInterface")
    return [
        (stale, ACCESSIBLE, "GetIndexInParent", "", [], gone),
        (stale, PROPERTIES, "Get", "ss", [ACCESSIBLE, "Name"], gone),
        (stale, PROPERTIES, "GetAll", "s", [ACCESSIBLE], gone),
        (stale, COMPONENT, "GetExtents", "u", [0], gone),
        (board, TABLE, "GetRowExtentAt", "ii", [15, 15], equals(0)),
        (board, TABLE, "IsSelected", "ii", [15, 15], equals(False)),
    ]


def x_geometry(title):
    """Where the X server has the window of that title: its client area's corner and size."""
    shown = subprocess.run(["xwininfo", "-name", title], capture_output=True, text=True).stdout
    value = {}
    for line in shown.splitlines():
        name, _, number = line.strip().partition(":")
        if name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            value[name] = int(number)
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
            value["Height"])


def place_rows(ratio, frame, window, board, board_place, cells):
    """Places told and points given in the X server's pixels, from the screen's corner or the
    window's: the game window where X has it, the board at its bottom left, each cell 41 pixels
    at ratio 1 and 40 apart (sharing its border with the next, whose it is to a press), found at
    its centre."""
    x, y, width, height = window
    size = 41 * ratio
    table = [
        (frame, COMPONENT, "GetExtents", "u", [0], equals(window)),
        (frame, COMPONENT, "GetExtents", "u", [1], equals((0, 0, width, height))),
        (board, COMPONENT, "GetSize", "", [], equals(241 * ratio, 241 * ratio)),
        (board, COMPONENT, "GetPosition", "u", [0], equals(x, y + height - 241 * ratio)),
    ]
    bx, by = board_place[0], board_place[1]
    for (row, col), cell in cells.items():
        cx, cy = bx + col * 40 * ratio, by + row * 40 * ratio
        centre = (cx + size // 2, cy + size // 2)
        table += [
            (cell, COMPONENT, "GetExtents", "u", [0], equals((cx, cy, size, size))),
            (cell, COMPONENT, "GetExtents", "u", [1], equals((cx - x, cy - y, size, size))),
            (cell, COMPONENT, "GetExtents", "u", [2], equals((cx - bx, cy - by, size, size))),
            (cell, COMPONENT, "GetPosition", "u", [1], equals(cx - x, cy - y)),
            (cell, COMPONENT, "Contains", "iiu", [*centre, 0], equals(True)),
            (cell, COMPONENT, "Contains", "iiu", [cx - 1, cy, 0], equals(False)),
            (board, COMPONENT, "GetAccessibleAtPoint", "iiu", [*centre, 0], refers_to(cell)),
            (board, COMPONENT, "GetAccessibleAtPoint", "iiu", [centre[0] - x, centre[1] - y, 1],
             refers_to(cell)),
            # the last pixel that is the cell's alone: the next is the border it shares
            (board, COMPONENT, "GetAccessibleAtPoint", "iiu",
             [cx + 40 * ratio - 1, cy + 40 * ratio - 1, 0], refers_to(cell)),
        ]
    return table


class Test:
    def __init__(self, program, ratio):
        self.bus = Bus()
        self.ratio = ratio
        self.scratch = tempfile.mkdtemp()
        self.program = Program(program, os.path.join(self.scratch, "stderr"))
        if self.bus.find_program(self.program.pid) is None:
            self.stop_and_fail("the program did not join the accessibility bus")
        self.start_memory = program_memory(self.program.pid)
        self.done = 0
        self.playing = False  # the game window shows

    def stop_and_fail(self, message):
        self.program.stop()
        fail(message + (f"\n{self.program.report()}" if self.program.report() else ""))

    def call(self, path, interface, method, signature, args):
        args = [self.variant(a) for a in args]
        answer = self.bus.call(path, interface, method, signature, args)
        what = f"{interface.removeprefix(ATSPI)}.{method}({signature}) {args} on {path}"
        if answer.late:
            self.stop_and_fail(f"{what}: no answer within 2 s")
        if answer.gone or self.program.ended():
            self.stop_and_fail(f"{what}: the program ended (status {self.program.stop()})")
        return answer, what

    @staticmethod
    def variant(arg):
        """A row's ("d", 1.5) is a variant of that type."""
        typed = isinstance(arg, tuple) and len(arg) == 2 and isinstance(arg[0], str)
        return GLib.Variant(*arg) if typed else arg

    def run(self, table):
        for path, interface, method, signature, args, expected in table:
            answer, what = self.call(path, interface, method, signature, args)
            check, words = expected
            if not check(answer):
                self.stop_and_fail(f"{what} answered {answer}, not {words}")
            self.done += 1

    def memory_held(self):
        grown = (program_memory(self.program.pid) - self.start_memory) // 1024
        if grown > MEMORY_GROWTH_MIB:
            self.stop_and_fail(f"the program's memory grew by {grown} MiB")

    # The game, played through the bus as a reader plays it.
    def press_ok(self):
        settings = self.find_window("Настройка")
        ok = self.bus.find("push button", "OK", settings)
        self.bus.must(ok, "Action", "DoAction", "i", [0])

    def find_window(self, title):
        end = time.monotonic() + 10
        while time.monotonic() < end:
            for window in self.bus.children(ROOT):
                if self.bus.property(window, "Accessible", "Name") == title:
                    return window
            time.sleep(0.1)
        self.stop_and_fail(f"no window {title}")

    def wait_for_board(self, rows, cols):
        end = time.monotonic() + 10
        while time.monotonic() < end:
            board = self.bus.find("table", "Поле", self.find_window("Зорвик"))
            if board and (self.bus.property(board, "Table", "NRows"),
                          self.bus.property(board, "Table", "NColumns")) == (rows, cols):
                return board
            time.sleep(0.1)
        self.stop_and_fail(f"no board of {rows} by {cols}")

    def new_board(self, size):
        if self.playing:  # back to the settings
            game = self.find_window("Зорвик")
            settings = self.bus.find("menu item", "Настройка", game)
            self.bus.must(settings, "Action", "DoAction", "i", [0])
        window = self.find_window("Настройка")
        for field in ("по горизонтали", "по вертикали"):
            path = self.bus.find("spin box", field, window)
            self.bus.must(path, "EditableText", "SetTextContents", "s", [str(size)])
        self.press_ok()
        self.playing = True
        return self.wait_for_board(size, size)

    def cell(self, board, row, col):
        return self.bus.must(board, "Table", "GetAccessibleAt", "ii", [row, col])[0][1]

    def main(self):
        field = self.bus.find("spin box", "по горизонтали", self.find_window("Настройка"))
        whole = self.bus.must(field, "Text", "GetRangeExtents", "iiu", [0, 2, 0])
        self.run(rows(field, whole))
        self.check_character_places(field)
        board = self.new_board(16)
        stale = self.cell(board, 15, 15)
        self.bus.must(stale, "Accessible", "GetIndexInParent")
        self.check_about(board)
        board = self.new_board(6)
        self.run(board_rows(board, self.cell(board, 0, 0)))
        self.run(stale_rows(stale, board))
        self.check_places(board)
        self.memory_held()
        self.program.stop()
        report = self.program.report()
        if report:
            fail(f"a sanitizer's report:\n{report}")
        print(f"{self.done} calls answered as they must")
        print("PASS")

    def check_places(self, board):
        frame = self.find_window("Зорвик")
        cells = {(row, col): self.cell(board, row, col) for row, col in ((0, 0), (2, 3), (5, 5))}
        window = self.settled_window(frame)
        place = self.bus.must(board, "Component", "GetExtents", "u", [0])[0]
        self.run(place_rows(self.ratio, frame, window, board, place, cells))

    def check_character_places(self, field):
        """A field's characters: the offset at the centre of each is its own."""
        for offset in (0, 1):
            for coordinates in (0, 1):
                x, y, width, height = self.bus.must(field, "Text", "GetCharacterExtents", "iu",
                                                    [offset, coordinates])
                self.run([(field, TEXT, "GetOffsetAtPoint", "iiu",
                           [x + width // 2, y + height // 2, coordinates], equals(offset))])

    def settled_window(self, frame):
        """Where X has the game window once the window manager has placed it after its resize:
        the same twice over a tenth of a second."""
        end, last = time.monotonic() + 10, None
        while time.monotonic() < end:
            time.sleep(0.1)
            now = x_geometry("Зорвик")
            if now == last:
                return now
            last = now
        self.stop_and_fail("the game window did not settle")

    def check_about(self, board):
        """An action that opens a window waiting for the player is answered at once."""
        about = self.bus.find("menu item", "О программе", self.find_window("Зорвик"))
        self.run([(about, ATSPI + "Action", "DoAction", "i", [0], equals(True))])
        window = self.find_window("О программе")
        ok = self.bus.find("push button", "OK", window)
        self.run([(ok, ATSPI + "Action", "DoAction", "i", [0], equals(True))])


def main():
    ratio = 2 if "--ratio" in sys.argv and sys.argv[sys.argv.index("--ratio") + 1] == "2" else 1
    if ratio == 2:
        # As a desktop sets the density, for Qt to take the screen's ratio from it.
        subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                        "RESOURCE_MANAGER", "Xft.dpi:\t192\n"], check=True)
    test = Test(sys.argv[1], ratio)
    try:
        test.main()
    finally:  # the program is not left running, whatever ends the test
        if not test.program.ended():
            test.program.stop()


main()
