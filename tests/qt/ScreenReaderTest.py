"""A screen reader's view of the game over AT-SPI, as a reader such as Orca has it.

Run by ScreenReaderTest.sh on a display and session bus of its own, with accessibility turned on:
asks the settings fields for their text in every way a reader may, each answer within a deadline;
sets up a 6 by 6 board with one mine there, finds the board as a table, reads every cell's name,
follows the focus while keys move the cursor, reads the About window as it opens, plays to a loss
and to a win from the keyboard, and checks that every renamed cell, each press's news on the
cursor's cell (once: asked again, the cell has none), the game's end, a press on the finished game
and a new game were told as they happened; and that Alt right after moves and presses on the board
leaves the focus on the menu.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_client import fail, find, find_app, press_key, wait_for, window_named

ROWS = COLS = 6
COVERED, FLAG, FLAG_ON_MINE = "закрыта", "флажок", "флажок на мине"
MINE, BLAST, EMPTY = "мина", "взорванная мина", "пусто"
GAME_OVER = "Игра окончена, новая игра в меню Файл, пункт Новая игра"


class Reader:
    """The events a reader listens to, kept as they arrive."""

    def __init__(self):
        self.events = []
        for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                     "object:property-change:accessible-description"):
            pyatspi.Registry.registerEventListener(self.hear, kind)

    def hear(self, event):
        self.events.append(event)

    @staticmethod
    def iterate():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)

    def pump_until(self, done, seconds=10):
        """Lets the events arrive until done() holds, for at most that long; whether it held."""
        end = time.monotonic() + seconds
        while not done():
            if time.monotonic() > end:
                return False
            self.iterate()
        return True

    def settle(self, quiet=0.1):
        """Lets what is still on its way arrive: until no event has come for `quiet` seconds."""
        end = time.monotonic() + 5
        count, calm = len(self.events), time.monotonic() + quiet
        while time.monotonic() < min(calm, end):
            self.iterate()
            if len(self.events) != count:
                count, calm = len(self.events), time.monotonic() + quiet

    def heard(self, kind, role=None):
        """Whether an event of that kind, of an object of that role if given, is kept."""
        return any(e.type == kind and (role is None or e.source.getRole() == role)
                   for e in self.events)

    def take(self, kind, role=None):
        """The events of that kind, of objects of that role if given, which are kept no more."""
        def wanted(e):
            return e.type == kind and (role is None or e.source.getRole() == role)
        taken = [e for e in self.events if wanted(e)]
        self.events = [e for e in self.events if not wanted(e)]
        return taken


FIELDS = ("по горизонтали", "по вертикали", "Количество мин")
BOUNDARIES = (pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
              pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
              pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_LINE_START,
              pyatspi.TEXT_BOUNDARY_LINE_END)


def settings_field(settings, label):
    field = find(settings, pyatspi.ROLE_SPIN_BUTTON, label)  # a field is named by its label
    if field is None:
        fail(f"no field named {label}")
    return field


def check_text_requests(settings):
    """Every request of a field's text answers, within the bus's deadline, with the text shown:
    at every offset from -1 to one past the end, by every unit, and one run of attributes over
    the whole text, from which a reader builds the line it speaks."""
    for label in FIELDS:
        field = settings_field(settings, label)
        text = field.queryText()
        shown = text.getText(0, -1)
        if shown != "10" or field.queryValue().currentValue != 10:
            fail(f"{label} reads {shown!r}, value {field.queryValue().currentValue}")
        for offset in range(-1, len(shown) + 2):
            for boundary in BOUNDARIES:
                for ask in (text.getTextAtOffset, text.getTextBeforeOffset,
                            text.getTextAfterOffset):
                    piece, start, end = ask(offset, boundary)
                    if piece and shown[start:end] != piece:
                        fail(f"{label}: {ask.__name__}({offset}, {boundary}) gave {piece!r} "
                             f"at {start}..{end}")
            if 0 <= offset <= len(shown):
                _, start, end = text.getAttributeRun(offset, False)
                if (start, end) != (0, len(shown)):
                    fail(f"{label}: the attributes at {offset} run {start}..{end}")


def set_up_board(app):
    """One mine on a 6 by 6 board, so that a game can be won without knowing where it lies."""
    settings = wait_for("settings window", lambda: window_named(app, "Настройка"))
    check_text_requests(settings)
    for label, text in zip(FIELDS, ("6", "6", "1")):
        field = settings_field(settings, label)
        field.queryEditableText().setTextContents(text)
    find(settings, pyatspi.ROLE_PUSH_BUTTON, "OK").queryAction().doAction(0)


class Board:
    def __init__(self, app):
        self.window = wait_for("game window", lambda: window_named(app, "Зорвик"))
        self.table = find(self.window, pyatspi.ROLE_TABLE, "Поле")
        if self.table is None:
            fail("no table named Поле in the game window")
        self.cells = self.table.queryTable()

    def cell(self, row, col):
        return self.cells.getAccessibleAt(row - 1, col - 1)

    def names(self):
        return {(r, c): self.cell(r, c).name
                for r in range(1, ROWS + 1) for c in range(1, COLS + 1)}

    def outcome(self):
        return self.table.description


def position_of(reader_event):
    index = reader_event.source.getIndexInParent()
    return index // COLS + 1, index % COLS + 1


def check_table(board):
    if (board.cells.nRows, board.cells.nColumns, board.table.childCount) != (ROWS, COLS, 36):
        fail(f"the table is {board.cells.nRows} by {board.cells.nColumns}")
    names = board.names()
    if set(names.values()) != {COVERED}:
        fail(f"a new board reads {set(names.values())}")
    if board.cell(2, 3).getRole() != pyatspi.ROLE_TABLE_CELL:
        fail("a cell is not a table cell")


def focused_cells(reader):
    return [position_of(e) for e in reader.take("object:state-changed:focused")
            if e.detail1 == 1 and e.source.getRole() == pyatspi.ROLE_TABLE_CELL]


def check_focus_follows(board, reader):
    if focused_cells(reader)[-1:] != [(1, 1)]:
        fail("the board took the focus and its cursor's cell was not told")
    press_key("Right")
    press_key("Down")
    reader.pump_until(lambda: board.cell(2, 2).getState().contains(pyatspi.STATE_FOCUSED))
    reader.settle()
    focused = focused_cells(reader)
    if focused != [(1, 2), (2, 2)]:
        fail(f"the focus went to {focused}, not (1, 2) then (2, 2)")
    if not board.cell(2, 2).getState().contains(pyatspi.STATE_FOCUSED):
        fail("the cursor's cell is not focused")


def about_texts(program):
    """The About window's texts in their order down the window, the version the program's own."""
    version = subprocess.run([program, "--version"], capture_output=True, text=True,
                             check=True).stdout.split()[-1]
    return ["Зорвик", f"Версия-{version}", "Проект Зорвик", "Свободная игра, лицензия MIT"]


def check_about_read(app, board, reader, texts):
    """"О программе" opens the About window with the focus on OK. A reader reads a dialog that
    opens by its labels that label nothing else, or where there are none by its description: its
    texts are labels in their order, each labels something, and the description holds them all,
    in order, so that a reader reads every one and not only some."""
    reader.events.clear()
    find(board.window, pyatspi.ROLE_MENU_ITEM, "О программе").queryAction().doAction(0)
    if not reader.pump_until(lambda: any(
            e.source.getRole() == pyatspi.ROLE_PUSH_BUTTON and e.source.name == "OK"
            for e in reader.take("object:state-changed:focused") if e.detail1 == 1)):
        fail("the About window opened and its OK button was not told focused")
    dialog = window_named(app, "О программе")
    if dialog is None or dialog.getRole() != pyatspi.ROLE_DIALOG:
        fail("the About window is no dialog")
    labels = pyatspi.findAllDescendants(
        dialog, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name)
    if [label.name for label in labels] != texts:
        fail(f"the About window's labels read {[label.name for label in labels]}, not {texts}")
    unrelated = [label.name for label in labels if not label.getRelationSet()]
    if unrelated:
        fail(f"the About window's labels {unrelated} label nothing: a reader reads only some")
    at = 0
    for text in texts:
        at = dialog.description.find(text, at)
        if at < 0:
            fail(f"the About window's description {dialog.description!r} lacks {text!r} "
                 "where it follows the texts before it")
        at += len(text)
    press_key("space")
    if not reader.pump_until(lambda: board.cell(2, 2).getState().contains(pyatspi.STATE_FOCUSED)):
        fail("the About window closed and the board's cell did not take the focus again")
    reader.settle()
    reader.events.clear()


def visit_every_cell(press, done):
    """Moves the cursor over the board row by row, calling press(row, col) at each cell until
    done() holds."""
    press_key("Home")
    for _ in range(ROWS - 1):
        press_key("Up")
    for row in range(1, ROWS + 1):
        for col in range(1, COLS + 1):
            if press(row, col) or done():
                return True
            if col < COLS:
                press_key("Right")
        press_key("Down")
        press_key("Home")
    return False


def press_and_hear(board, reader, key, cell):
    """Presses at the cursor's cell, which the press renames, and checks that exactly the
    renamed cells were told."""
    before = board.names()
    press_key(key)
    if not reader.pump_until(lambda: board.cell(*cell).name != before[cell]):
        fail(f"{key} left {cell} {before[cell]}")
    reader.pump_until(lambda: reader.heard("object:property-change:accessible-description",
                                           pyatspi.ROLE_TABLE_CELL))
    reader.settle()
    after = board.names()
    changed = {c for c in after if after[c] != before[c]}
    told = {position_of(e) for e in reader.take("object:property-change:accessible-name")}
    if told != changed:
        fail(f"renamed {sorted(changed)}, told {sorted(told)}")
    news = [e.any_data for e in reader.take("object:property-change:accessible-description",
                                            pyatspi.ROLE_TABLE_CELL) if e.any_data]
    if not news or not news[-1].startswith((after[cell], "Поражение", "Победа")) \
            or after[cell] not in news[-1]:
        fail(f"the news of {key} on {cell} ({after[cell]}) was told as {news}")
    check_told_once(board, cell)
    return after


def check_told_once(board, cell):
    """Asked again, the cell has no news: it answers what it shows."""
    if board.cell(*cell).description:
        fail(f"{cell} still says {board.cell(*cell).description!r} after its news was told")


def play_to_a_loss(board, reader):
    def open_covered(row, col):
        if board.cell(row, col).name == COVERED:
            press_and_hear(board, reader, "space", (row, col))
        return False

    if not visit_every_cell(open_covered, lambda: board.outcome() != ""):
        fail("every cell opened and no loss")
    if board.outcome() != "Поражение":
        fail(f"the game ended as {board.outcome()!r}")
    names = board.names()
    blasts = [cell for cell, name in names.items() if name == BLAST]
    if len(blasts) != 1 or set(names.values()) - {COVERED, EMPTY, MINE, BLAST, *"12345678"}:
        fail(f"the lost board reads {names}")
    check_counts(names)


def check_counts(names):
    """Every opened count is the number of mines the lost board shows around it."""
    mined = {cell for cell, name in names.items() if name in (MINE, BLAST)}
    for (row, col), name in names.items():
        if name.isdigit() or name == EMPTY:
            around = sum((row + dr, col + dc) in mined for dr in (-1, 0, 1) for dc in (-1, 0, 1))
            if around != (int(name) if name.isdigit() else 0):
                fail(f"({row}, {col}) reads {name} beside {around} mines")


def play_to_a_win(board, reader):
    def try_flag(row, col):
        flagged = press_and_hear(board, reader, "Menu", (row, col))[(row, col)]
        if flagged == FLAG_ON_MINE and board.outcome() == "Победа":
            return True
        if flagged != FLAG:
            fail(f"({row}, {col}) reads {flagged} under a flag")
        press_and_hear(board, reader, "Menu", (row, col))
        return False

    if not visit_every_cell(try_flag, lambda: board.outcome() != ""):
        fail("a flag on every cell and no win")
    if board.outcome() != "Победа":
        fail(f"the game ended as {board.outcome()!r}")
    if list(board.names().values()).count(FLAG_ON_MINE) != 1:
        fail(f"the won board reads {board.names()}")


def check_end_told(reader, outcome):
    told = [e.source.description for e in
            reader.take("object:property-change:accessible-description")]
    if outcome not in told:
        fail(f"the end {outcome!r} was not told (told: {told})")


def check_the_menu_keeps_the_focus(board, reader):
    """Alt right after moves and presses on the board puts the menu bar in its keyboard mode, and
    the menu keeps the focus: the last focus told is its first item's, thirty times in a row."""
    def focused(role):
        return [e for e in reader.take("object:state-changed:focused")
                if e.detail1 == 1 and e.source.getRole() == role]

    reader.settle()
    reader.events.clear()
    for attempt in range(30):
        # As quick as a player's fingers: keys that come faster than the bridge hands them on
        # reach Qt's shortcuts out of their order.
        for key in ("Right", "Menu", "Left", "space", "Alt_L"):
            press_key(key)
            time.sleep(0.05)
        reader.pump_until(lambda: reader.heard("object:state-changed:focused",
                                               pyatspi.ROLE_MENU_ITEM))
        reader.settle(0.3)
        told = [(e.source.getRole(), e.source.name)
                for e in reader.take("object:state-changed:focused") if e.detail1 == 1]
        if told[-1:] != [(pyatspi.ROLE_MENU_ITEM, "Файл")]:
            fail(f"Alt after moves, attempt {attempt + 1}: the focus went to {told}")
        press_key("Escape")
        if not reader.pump_until(lambda: focused(pyatspi.ROLE_TABLE_CELL)):
            fail("Escape did not give the focus back to the board")
        reader.settle()
        reader.events.clear()


def check_a_finished_game_tells_a_press(board, reader):
    """Space and the flag key on a finished game change nothing, and tell that the game is over."""
    before = board.names()
    for key in ("space", "Menu"):
        press_key(key)
        if not reader.pump_until(lambda: news_told(reader)):
            fail(f"{key} on a finished game told nothing")
        reader.settle()
        told = news_told(reader)
        if told != [GAME_OVER]:
            fail(f"{key} on a finished game was told as {told}")
        reader.take("object:property-change:accessible-description")
        if board.names() != before:
            fail(f"{key} on a finished game changed the board")


def news_told(reader):
    return [e.any_data for e in reader.events
            if e.type == "object:property-change:accessible-description" and e.any_data
            and e.source.getRole() == pyatspi.ROLE_TABLE_CELL]


def start_new_game(board, reader):
    menu_item = find(board.window, pyatspi.ROLE_MENU_ITEM, "Новая игра")
    menu_item.queryAction().doAction(0)
    if not reader.pump_until(lambda: board.outcome() == ""
                             and set(board.names().values()) == {COVERED}):
        fail("the new game is not a covered board")
    reader.pump_until(lambda: news_told(reader))
    reader.settle()
    if news_told(reader) != [f"Новая игра, поле {COLS} на {ROWS}"]:
        fail(f"the new game was told as {news_told(reader)}")
    check_told_once(board, (1, 1))
    reader.events.clear()


def main():
    pyatspi.setTimeout(2000, 15000)  # a request the program does not answer at once fails
    program = subprocess.Popen([sys.argv[1]])
    try:
        reader = Reader()
        app = wait_for("program on the accessibility bus", find_app)
        set_up_board(app)
        board = Board(app)
        reader.pump_until(lambda: reader.heard("object:state-changed:focused",
                                               pyatspi.ROLE_TABLE_CELL))
        reader.settle()
        check_table(board)
        check_focus_follows(board, reader)
        check_about_read(app, board, reader, about_texts(sys.argv[1]))
        play_to_a_loss(board, reader)
        check_end_told(reader, "Поражение")
        check_a_finished_game_tells_a_press(board, reader)
        check_the_menu_keeps_the_focus(board, reader)
        start_new_game(board, reader)
        play_to_a_win(board, reader)
        check_end_told(reader, "Победа")
    finally:
        program.terminate()
        program.wait()
    print("PASS")


main()
