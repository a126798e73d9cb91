"""What Orca, with its default settings, says as a blind player plays the game from the keyboard.

Run by ScreenReaderTest.sh --orca, which starts Orca on a display and session bus of its own; what
Orca says is read from the SPEECH OUTPUT lines of its debug log. Plays the settings window (each
field's label and value as the focus comes to it, the values as keys change them), the board
taking the focus (the table, then the cursor's cell), the About window opening, moves, a flag set
and taken off, Space on a number and on a flood, a loss, a new game, and a won game on a board
with one mine. What Orca says of a press must be the cursor's cell's news, told once; a new game
is said, and a press on a finished game; "where am I" says a flagged cell's flag once; Alt right
after moves and flags leaves Orca on the menu, thirty times in a row. In English, or in Russian
where the locale is (ScreenReaderTest.sh --russian), in Orca's own words for each.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_client import fail, find, find_app, press_key, wait_for, window_named

COVERED = "закрыта"
GAME_OVER = "Игра окончена, новая игра в меню Файл, пункт Новая игра"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")
# What Orca itself says, in its language.
WORDS = {
    "en": {"spin": "spin button", "push": "push button", "space": "space",
           "table": "table with {} rows {} columns", "dialog": "dialog", "escape": "escape"},
    "ru": {"spin": "кнопка вращения", "push": "нажимаемая кнопка", "space": "пробел",
           "table": "таблица с {} строками {} столбцов", "dialog": "диалог",
           "escape": "escape"},
}[os.environ.get("LANGUAGE", "en")[:2]]


def new_game(cols, rows):
    return f"Новая игра, поле {cols} на {rows}"


class Orca:
    """What Orca says, line by line of its log, from where the last action left it."""

    def __init__(self, log):
        self.log = log
        self.read = 0

    def new_speech(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return [], 0
        said = [m.group(1).strip().rstrip(".") for m in map(SPOKEN.search, lines[self.read:]) if m]
        return said, len(lines)

    def after(self, action, done=bool, quiet=0.5, deadline=10.0):
        """Does the action and returns what Orca says of it: everything until what it has said
        is done(said) and it has been quiet for a while, or until the deadline."""
        self.read = self.new_speech()[1]
        action()
        said, lines, last, start = [], self.read, time.monotonic(), time.monotonic()
        while time.monotonic() - start < deadline:
            time.sleep(0.05)
            now_said, lines = self.new_speech()
            if len(now_said) > len(said):
                said, last = now_said, time.monotonic()
            if done(said) and time.monotonic() - last > quiet:
                break
        self.read = lines
        return said

    def expect(self, what, action, *wanted):
        said = self.after(action, lambda said: all(w in said for w in wanted))
        missing = [w for w in wanted if w not in said]
        if missing:
            fail(f"{what}: Orca said {said}, not {missing}")
        print(f"{what}: {said}")
        return said


def key(name):
    return lambda: press_key(name)


class Board:
    """The board as the bus shows it, and where the test has put the cursor."""

    def __init__(self, app, rows, cols):
        self.window = wait_for("game window", lambda: window_named(app, "Зорвик"))
        self.table = find(self.window, pyatspi.ROLE_TABLE, "Поле").queryTable()
        self.rows, self.cols = rows, cols
        self.cursor = (1, 1)

    def cell(self, row, col):
        return self.table.getAccessibleAt(row - 1, col - 1)

    def names(self):
        return {(r, c): self.cell(r, c).name
                for r in range(1, self.rows + 1) for c in range(1, self.cols + 1)}

    def move_to(self, orca, target):
        """Moves the cursor there with the arrows, hearing the cell at each step."""
        while self.cursor != target:
            (row, col), (to_row, to_col) = self.cursor, target
            if col != to_col:
                name, col = ("Right", col + 1) if to_col > col else ("Left", col - 1)
            else:
                name, row = ("Down", row + 1) if to_row > row else ("Up", row - 1)
            self.cursor = (row, col)
            orca.expect(name, key(name), self.cell(row, col).name)

    def press(self, orca, name):
        """Space or the Menu key at the cursor: Orca says the cell's news last, which names what
        the cell now shows, and which the cell, asked again, no longer gives."""
        before = self.names()
        said = orca.after(key(name), lambda said: [s for s in said if s != WORDS["space"]])
        cell = self.cell(*self.cursor)
        news = said[-1] if said else ""
        if cell.name not in news or cell.description:
            fail(f"{name} on {self.cursor}: Orca said {said}, the cell is {cell.name!r} and its "
                 f"news still {cell.description!r}")
        after = self.names()
        opened = [c for c in after if before[c] == COVERED and after[c] not in (COVERED, "мина")]
        print(f"{name} on {self.cursor}: {said}")
        return news, after, len(opened)


def start(orca, program):
    """The program starts with the focus in the first field: its label and its whole value."""
    wait_for("Orca", lambda: orca.new_speech()[0] or None, 30)
    said = orca.after(lambda: processes.append(subprocess.Popen([program])),
                      lambda said: f"по горизонтали 10 {WORDS['spin']}" in said, deadline=20)
    if f"по горизонтали 10 {WORDS['spin']}" not in said:
        fail(f"the settings window opened and Orca said {said}")
    print(f"start: {said}")


def play_the_settings(orca, app):
    # The first field's whole text is selected as the program starts: what is typed replaces it.
    said = orca.expect("16 typed in the first field", lambda: (press_key("1"), press_key("6")),
                       "16")
    if "1016" in said or "101" in said:
        fail(f"16 typed at the start joined the initial number: Orca said {said}")
    orca.expect("Down in a field", key("Down"), "15")
    orca.expect("Up in a field", key("Up"), "16")
    orca.expect("Tab to the second field", key("Tab"), f"по вертикали 10 {WORDS['spin']}")
    orca.expect("Tab to OK", key("Tab"), f"OK {WORDS['push']}")
    orca.expect("OK", key("space"), "Поле", WORDS["table"].format(10, 16), COVERED,
                new_game(16, 10))
    return Board(app, 10, 16)


def hear_the_about_window(orca, board, program):
    """"О программе" opens the About window: Orca reads its title and every one of its texts, in
    their order down the window, then the OK button that has the focus; Space closes it, and the
    board's cell is read again."""
    version = subprocess.run([program, "--version"], capture_output=True, text=True,
                             check=True).stdout.split()[-1]
    texts = [f"О программе {WORDS['dialog']}", "Зорвик", f"Версия-{version}", "Проект Зорвик",
             "Свободная игра, лицензия MIT", f"OK {WORDS['push']}"]
    item = find(board.window, pyatspi.ROLE_MENU_ITEM, "О программе")
    said = orca.after(lambda: item.queryAction().doAction(0),
                      lambda said: f"OK {WORDS['push']}" in said)
    heard, at = " ".join(said), 0
    for text in texts:
        at = heard.find(text, at)
        if at < 0:
            fail(f"the About window opened and Orca said {said}: not {text!r} after the texts "
                 "before it")
        at += len(text)
    print(f"About opened: {said}")
    orca.expect("Space on OK", key("space"), board.cell(*board.cursor).name)


def hear_the_menu_bar(orca, board):
    """F10 opens the menu bar with its first menu, which Orca names; Escape closes the menu, and
    again leaves the bar for the board, whose cell Orca reads."""
    orca.expect("F10", key("F10"), "Файл")
    # Key by key, as a player presses them: the second once the menu has closed.
    orca.expect("Escape", key("Escape"), WORDS["escape"])
    orca.expect("Escape again", key("Escape"), board.cell(*board.cursor).name)


def play_to_the_end(orca, board):
    """Opens covered cells row by row until the game is lost, hearing each press; returns which
    of a number and a flood were heard."""
    heard = set()
    for row in range(1, board.rows + 1):
        for col in range(1, board.cols + 1):
            if board.cell(row, col).name != COVERED:
                continue
            board.move_to(orca, (row, col))
            news, after, opened = board.press(orca, "space")
            if news.startswith("Поражение"):
                if news != "Поражение, взорванная мина":
                    fail(f"the loss was told as {news!r}")
                orca.expect("Space on the finished game", key("space"), GAME_OVER)
                return heard
            if after[(row, col)] == "пусто":
                if not re.fullmatch(rf"пусто, открыт[оа] {opened} клет(ка|ки|ок)", news):
                    fail(f"a flood of {opened} cells was told as {news!r}")
                heard.add("flood")
            elif news != after[(row, col)]:
                fail(f"a number was told as {news!r}")
            else:
                heard.add("number")
    fail("every cell opened and no loss")


def choose_menu_item(board, menu, done):
    """The game window's menu item of that caption, as a reader's action chooses it, until what it
    does is done(): a new game's board all covered, the settings window's control focused."""
    item = find(board.window, pyatspi.ROLE_MENU_ITEM, menu)
    item.queryAction().doAction(0)
    wait_for(f"{menu} done", lambda: True if done() else None)
    board.cursor = (1, 1)


def start_a_new_game(orca, board):
    """"Новая игра" from the menu: Orca says so, with the board's size."""
    orca.expect("Новая игра", lambda: choose_menu_item(board, "Новая игра", all_covered(board)),
                new_game(board.cols, board.rows))


def where_am_i(orca, name):
    """Orca's "where am I" says the cell's name once: the news of the press there was told."""
    said = orca.after(key("KP_Enter"), lambda said: name in said)
    if said.count(name) != 1:
        fail(f"where am I on a cell that shows {name!r}: Orca said {said}")
    print(f"where am I: {said}")


def check_the_menu_keeps_the_focus(orca, board):
    """Alt right after a move and a flag set and taken off: Orca is on the menu's first item, and
    stays there, thirty times in a row; Escape brings it back to the board."""
    for attempt in range(30):
        step = "Left" if board.cursor[1] > 1 else "Right"
        for name in (step, "Menu", "Menu"):
            press_key(name)
            time.sleep(0.05)
        board.cursor = (board.cursor[0], board.cursor[1] + (1 if step == "Right" else -1))
        said = orca.after(key("Alt_L"), lambda said: "Файл" in said)
        if "Файл" not in said or "Поле" in said[said.index("Файл"):]:
            fail(f"Alt after a move and flags, attempt {attempt + 1}: Orca said {said}")
        orca.expect("Escape", key("Escape"), "Поле")
    print("Alt after moves and flags: 30 times on the menu")


def all_covered(board):
    return lambda: all(name == COVERED for name in board.names().values())


def focused_in(app, title, role, name):
    """Whether the window's control has the focus, which the window gives it as it shows."""
    def focused():
        window = window_named(app, title)
        control = window and find(window, role, name)
        return control is not None and control.getState().contains(pyatspi.STATE_FOCUSED)
    return focused


def play_a_loss(orca, board):
    """A flag set and taken off; then numbers, floods and a loss, as many games as it takes."""
    board.move_to(orca, (1, 2))
    board.move_to(orca, (2, 2))
    if board.press(orca, "Menu")[0] != "флажок":
        fail("a flag set was not told so")
    where_am_i(orca, "флажок")
    if board.press(orca, "Menu")[0] != COVERED:
        fail("a flag taken off was not told so")
    check_the_menu_keeps_the_focus(orca, board)
    heard = set()
    for _ in range(20):
        heard |= play_to_the_end(orca, board)
        start_a_new_game(orca, board)
        if heard == {"number", "flood"}:
            orca.expect("a move in a new game", key("Right"), COVERED)
            board.cursor = (1, 2)
            return
    fail(f"twenty games and only {heard} heard")


def play_a_win(orca, app, board):
    """The settings again, typed: a board of 6 across and 7 down with one mine, opened until only
    the mine is covered, which the winning flag then marks."""
    # The settings window gives the focus back to OK, where it was when the window was left.
    choose_menu_item(board, "Настройка",
                     focused_in(app, "Настройка", pyatspi.ROLE_PUSH_BUTTON, "OK"))
    for field, was, typed in (("Количество мин", "10", "1"), ("по горизонтали", "16", "6"),
                              ("по вертикали", "10", "7")):
        orca.expect(f"Tab to {field}", key("Tab"), f"{field} {was} {WORDS['spin']}")
        # The key's echo, then the field's new value. (Orca keeps one last value for every field
        # and says nothing of a value equal to it: hence three different ones.)
        if orca.expect(f"{typed} typed in {field}", key(typed), typed).count(typed) < 2:
            fail(f"the value {typed} typed in {field} was not told")
    orca.expect("Tab to OK", key("Tab"), f"OK {WORDS['push']}")
    orca.expect("OK", key("space"), WORDS["table"].format(7, 6), new_game(6, 7))
    board = Board(app, 7, 6)
    for _ in range(20):
        for cell in board.names():
            if board.cell(*cell).name == COVERED and len(
                    [n for n in board.names().values() if n == COVERED]) > 1:
                board.move_to(orca, cell)
                news = board.press(orca, "space")[0]
                if news.startswith("Поражение"):
                    break
        else:
            mine = [c for c, n in board.names().items() if n == COVERED][0]
            board.move_to(orca, mine)
            if board.press(orca, "Menu")[0] != "Победа, флажок на мине":
                fail("the winning flag was not told as the win")
            return
        start_a_new_game(orca, board)
    fail("twenty games lost on a board of one mine")


processes = []


def main():
    orca = Orca(os.environ["ORCA_LOG"])
    try:
        start(orca, sys.argv[1])
        app = wait_for("program on the accessibility bus", find_app)
        board = play_the_settings(orca, app)
        hear_the_about_window(orca, board, sys.argv[1])
        hear_the_menu_bar(orca, board)
        play_a_loss(orca, board)
        play_a_win(orca, app, board)
    finally:
        for process in processes:
            process.terminate()
            process.wait()
    print("PASS")


main()
