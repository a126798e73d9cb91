"""The command line and the environment as doors into the program, each row a real start of it on
an Xvfb of the test's own, in a home and a temporary folder of their own:

- a platform or a display that cannot show the windows ends it at once (within 10 s) with status 1
  and one line in Russian on stderr that names what failed (the option's display, not DISPLAY's;
  with Qt's reason where Qt gave one);
- a density that a screen cannot have is refused or held to one it can, said in one line, and the
  settings window shows;
- whatever runtime folder and home it is given, it makes no runtime folder, says nothing, and the
  settings window shows.

In every row nothing is left running, nothing is made in the temporary folder, the home or the
runtime folder named, and nothing is opened for writing (strace follows the program).
    StartTest.py PROGRAM"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1])
CYRILLIC = re.compile("[а-яё]", re.IGNORECASE)


def fail(message):
    print("FAIL:", message, flush=True)
    sys.exit(1)


def start_xvfb():
    read, write = os.pipe()
    # (the server resets as its last client leaves, and takes none meanwhile: it is told not to)
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-noreset",
                               "-screen", "0", "1280x1024x24"], pass_fds=[write],
                              stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as number:
        display = ":" + number.readline().strip()
    if display == ":":
        fail("Xvfb did not start")
    return server, display


def refusal(*named, reason=None):
    """Ends with one line naming each of `named`, and Qt's words `reason`."""
    return ("ends", named, reason)


def held(variable):
    """Shows the settings window, and says in one line what it did with the variable."""
    return ("shows", (variable,), None)


def quiet():
    """Shows the settings window, and says nothing."""
    return ("shows", (), None)


def rows(display):
    other = ":99999"
    return [
        # (the arguments, the environment's changes, what the program must do)
        (["-platform", "linuxfb"], {}, refusal("«linuxfb»")),
        ([], {"QT_QPA_PLATFORM": "linuxfb:fb=/dev/null"}, refusal("«/dev/null»", "«linuxfb»")),
        (["-platform", "vkkhrdisplay"], {}, refusal("«vkkhrdisplay»")),
        (["-platform", "bogus"], {}, refusal("«bogus»", reason='"bogus"')),
        (["-display", f"{display}.-1"], {}, refusal(f"«{display}.-1»")),
        (["-display", f"{display}.7"], {}, refusal(f"«{display}.7»")),
        (["-display", other], {},
         refusal(f"«{other}»", reason=f"could not connect to display {other}")),
        (["-visual", "0"], {}, refusal(f"«{display}»", "визуала 0")),
        ([], {"DISPLAY": None}, refusal("DISPLAY")),
        *[([], {"QT_SCALE_FACTOR": factor}, held("QT_SCALE_FACTOR"))
          for factor in ("0", "-1", "1e9", "nan", "inf", "-inf", "1e-300")],
        ([], {"QT_SCREEN_SCALE_FACTORS": "nan;-1;1e9"}, held("QT_SCREEN_SCALE_FACTORS")),
        ([], {"QT_FONT_DPI": "999999999"}, held("QT_FONT_DPI")),
        ([], {"QT_SCALE_FACTOR": "1.5", "QT_FONT_DPI": "120"}, quiet()),
        # runtime folders: none, missing, a file, another's, open to all, relative; homes: private,
        # none, missing, a file, open to others
        *[([], {"XDG_RUNTIME_DIR": runtime, "HOME": home}, quiet())
          for runtime in (None, "@/missing", "@/file", "@/another", "@/open", "relative")
          for home in ("@/home", None)],
        *[([], {"XDG_RUNTIME_DIR": None, "HOME": home}, quiet())
          for home in ("@/missing", "@/file", "@/open")],
    ]


class Scratch:
    """The folders of one row: a home only its user may enter, a temporary folder, and the
    runtime folders the rows name (`@` in a row)."""

    def __init__(self):
        self.root = tempfile.mkdtemp()
        for name, mode in (("home", 0o700), ("tmp", 0o755), ("open", 0o777), ("another", 0o700)):
            os.mkdir(os.path.join(self.root, name))
            os.chmod(os.path.join(self.root, name), mode)
        open(os.path.join(self.root, "file"), "w").close()
        if os.geteuid() == 0:
            os.chown(os.path.join(self.root, "another"), 65534, 65534)
        else:  # a folder of another user's
            os.rmdir(os.path.join(self.root, "another"))
            os.symlink("/usr", os.path.join(self.root, "another"))
        self.before = self.listing()

    def path(self, value):
        return value.replace("@", self.root) if isinstance(value, str) else value

    def listing(self):
        found = {}
        for folder, dirs, files in os.walk(self.root, followlinks=False):
            for name in dirs + files:
                path = os.path.join(folder, name)
                found[path] = os.lstat(path).st_mode
        return found

    def made(self):
        after = self.listing()
        return sorted(p for p in after if self.before.get(p) != after[p]) + \
            sorted(p for p in self.before if p not in after)

    def remove(self):
        if os.geteuid() == 0:
            os.chown(os.path.join(self.root, "another"), 0, 0)
        shutil.rmtree(self.root)


def written(trace):
    """What the program opened for writing or made, as strace saw it."""
    found = []
    for name in os.listdir(trace):
        with open(os.path.join(trace, name), encoding="utf-8", errors="replace") as calls:
            for line in calls:
                if " = -1 " in line:
                    continue
                if re.search(r"\b(open|openat|creat)\(.*(O_WRONLY|O_RDWR|O_CREAT)", line) or \
                        re.match(r"\s*(\d+\s+)?(mkdir|mkdirat|rename|unlink|chmod|fchmodat)\(",
                                 line):
                    found.append(line.strip())
    return found


def marked(mark):
    """The processes that carry the row's mark in their environment."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as environ:
                if mark.encode() in environ.read().split(b"\0"):
                    found.append(pid)
        except OSError:
            pass
    return found


def settings_shown(display):
    shown = subprocess.run(["xwininfo", "-display", display, "-name", "Настройка"],
                           capture_output=True, text=True).stdout
    return "IsViewable" in shown


def run_row(display, arguments, changes, expected, work):
    what, named, reason = expected
    scratch = Scratch()
    trace = tempfile.mkdtemp(dir=work)
    environment = {k: v for k, v in os.environ.items()
                   if not k.startswith("QT_") and k not in ("WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
    environment.update(DISPLAY=display, HOME=os.path.join(scratch.root, "home"),
                       TMPDIR=os.path.join(scratch.root, "tmp"), QT_QPA_PLATFORM="xcb")
    for name, value in changes.items():
        if value is None:
            environment.pop(name, None)
        else:
            environment[name] = scratch.path(value)
    mark = f"ZORVIK_START_TEST={trace}"
    environment["ZORVIK_START_TEST"] = trace
    row = f"{' '.join(arguments)} {changes}"
    stderr = os.path.join(work, "stderr")
    with open(stderr, "wb") as said:
        program = subprocess.Popen(["strace", "-f", "-qq", "-ff", "-o", os.path.join(trace, "t"),
                                    "-e", "trace=open,openat,creat,mkdir,mkdirat,rename,unlink,"
                                    "chmod,fchmodat", PROGRAM, *arguments],
                                   env=environment, stderr=said, cwd=scratch.root)
        status = None
        end = time.monotonic() + 10
        while time.monotonic() < end and status is None:
            if what == "shows" and settings_shown(display):
                break
            time.sleep(0.05)
            status = program.poll()
        if status is None:  # the program itself, under strace
            for pid in marked(mark):
                if int(pid) != program.pid:
                    os.kill(int(pid), signal.SIGTERM)
            program.wait(10)
    with open(stderr, encoding="utf-8", errors="replace") as said:
        lines = said.read().splitlines()
    os.unlink(stderr)
    problems = []
    if what == "ends":
        if status != 1:
            problems.append(f"did not end with status 1 within 10 s (status {status})")
        if len(lines) != 1 or not CYRILLIC.search(lines[0]) or not lines[0].startswith("zorvik: "):
            problems.append(f"said {lines}, not one line in Russian")
        for name in named:
            if lines and name not in lines[0]:
                problems.append(f"the line does not name {name}")
        if reason and lines and reason not in lines[0]:
            problems.append(f"the line does not give Qt's reason {reason!r}")
        if "-display" in arguments and lines and f"«{display}»" in lines[0]:
            problems.append("the line names DISPLAY's display, not the option's")
    else:
        if status is not None:
            problems.append(f"ended with status {status} and no window")
        if len(lines) != len(named) or any(n not in line or not CYRILLIC.search(line)
                                           for n, line in zip(named, lines)):
            problems.append(f"said {lines}")
    left = marked(mark)
    if left:
        for pid in left:
            os.kill(int(pid), signal.SIGKILL)
        problems.append(f"left running: {left}")
    opened = written(trace)
    if opened:
        problems.append(f"wrote: {opened[:5]}")
    shutil.rmtree(trace)
    made = scratch.made()
    if made:
        problems.append(f"made or changed: {made}")
    scratch.remove()
    return [f"{row}: {problem}" for problem in problems]


def main():
    server, display = start_xvfb()
    work = tempfile.mkdtemp()
    try:
        table = rows(display)
        problems = []
        for arguments, changes, expected in table:
            problems += run_row(display, arguments, changes, expected, work)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(work)
    for problem in problems:
        print("FAIL:", problem)
    if problems:
        sys.exit(1)
    print(f"{len(table)} starts as they must")
    print("PASS")


main()
