"""Drives the built program under a private X server with xdotool, as a person would.

Every wait has a deadline; whatever the harness starts (the X server, the program) runs in its
own process group and is killed when a test ends, passes or fails.
"""

import contextlib
import ctypes
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The data files and the pixels of a window, for the tests through this module as well.
from datafile import (FIXTURE, copy_fixture, crlf_lines, data_file, date_line,  # noqa: F401
                      every_day, fixture_bytes, read, read_records, with_record,
                      with_today_note)
from image import Image

TODAY = "2002-09-22"  # a Sunday; September 2002 starts on a Sunday and has 5 week rows
CAPTION_TODAY = "Sunday, September 22, 2002"
TWIPS_PER_PIXEL = 15  # Xvfb reports 96 DPI

# The panes a person types into, and their accessible names (the note's names its day).
NOTE, TODO = "note", "todo"
PANE_NAMES = {NOTE: r"Note for .*", TODO: r"To Do"}


class Failure(Exception):
    pass


class Skipped(Exception):
    """What the test needs cannot be had on this machine; the reason is its message."""


SKIP_STATUS = 77  # ctest's SKIP_RETURN_CODE for these tests


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(predicate, timeout, what, interval=0.05):
    """Polls predicate until it gives a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def _die_with_harness():
    """In the child before exec: SIGKILL when the harness dies, even by SIGKILL (a test runner's
    timeout), so that no X server or program outlives it."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def kill_group(proc):
    if proc is None or proc.poll() is not None:
        return
    with contextlib.suppress(ProcessLookupError, PermissionError):
        os.killpg(proc.pid, signal.SIGKILL)
    with contextlib.suppress(subprocess.TimeoutExpired):
        proc.wait(5)


class XServer:
    """A private Xvfb on a display number of its own.

    Other programs on the machine may run X servers too, and Xvfb -displayfd alone always
    starts its search at :0, where servers started at the same moment contend for the same lock.
    So a random number is tried, and another one when it is taken or the server does not answer.
    """

    def __init__(self, size="1280x1024x24"):
        failures = []
        for _ in range(10):
            number = random.randrange(200, 900)
            self.proc = self._start(number, size)
            if self.proc and self._answers(f":{number}"):
                self.display = f":{number}"
                self.mapped = set()  # letters put on keys of their own, see type()
                return
            failures.append(number)
            self.stop()
        raise Failure(f"no Xvfb could be started (tried displays {failures})")

    @staticmethod
    def _start(number, size):
        read_end, write_end = os.pipe()
        proc = subprocess.Popen(
            ["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0", size,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True, preexec_fn=_die_with_harness)
        os.close(write_end)
        try:
            # The server writes its number once it takes connections, or exits when the
            # display is taken.
            ready, _, _ = select.select([read_end], [], [], 15)
            if ready and os.read(read_end, 32).decode().strip() == str(number):
                return proc
        finally:
            os.close(read_end)
        kill_group(proc)
        return None

    @staticmethod
    def _answers(display):
        env = dict(os.environ, DISPLAY=display)
        try:
            return subprocess.run(["xdotool", "getdisplaygeometry"], env=env,
                                  capture_output=True, timeout=5).returncode == 0
        except subprocess.TimeoutExpired:
            return False

    def start_window_manager(self):
        """Openbox on this display, as a small desktop has; it puts frames around windows."""
        self.window_manager = subprocess.Popen(
            ["openbox", "--sm-disable"], env=self.env(), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True, preexec_fn=_die_with_harness)

        def managing():
            done = self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check_rc=False)
            return b"window id" in done.stdout
        wait_until(managing, 15, "the window manager")

    def stop(self):
        if getattr(self, "window_manager", None) is not None:
            kill_group(self.window_manager)
            self.window_manager = None
        if self.proc is None:
            return
        # SIGTERM lets Xvfb remove its lock file and socket, so the display number is free for
        # the next one; SIGKILL only if it hangs.
        if self.proc.poll() is None:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(self.proc.pid, signal.SIGTERM)
            with contextlib.suppress(subprocess.TimeoutExpired):
                self.proc.wait(5)
        kill_group(self.proc)

    def env(self):
        # LANGUAGE too: the program would take its translation from it.
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "XDG_")) and k != "LANGUAGE"}
        env["DISPLAY"] = self.display
        return env

    def x(self, *args, timeout=10, check_rc=True):
        """Runs an X tool (xdotool, xwininfo, xwd) on this display."""
        try:
            done = subprocess.run(list(args), env=self.env(), capture_output=True,
                                  timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(args)} did not finish within {timeout} s") from None
        if check_rc and done.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {done.stderr.decode(errors='replace')}")
        return done

    def xdotool(self, *args, timeout=10):
        return self.x("xdotool", *args, timeout=timeout).stdout.decode().strip()

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        # A newline inside `type` is not a Return key press for every program: keep them apart.
        check("\n" not in text, "type() takes one line; press Return with key()")
        self._map_letters({c for c in text if ord(c) > 0x7E})
        self.xdotool("type", "--delay", "15", text)

    def _map_letters(self, letters):
        """Puts letters that the keyboard lacks on keys of their own for the whole session.

        xdotool would bind such a letter to a spare key only for the moment it types it; a
        program that reads the key a little later, when busy, finds the binding gone and gets
        nothing.
        """
        letters = sorted(letters - self.mapped)
        if not letters:
            return
        table = self.x("xmodmap", "-pke").stdout.decode()
        free = [int(m.group(1)) for m in re.finditer(r"^keycode\s+(\d+) =\s*$", table, re.M)]
        check(len(free) >= len(letters), "no free keys left for the letters to type")
        self.x("xmodmap", *[arg for code, letter in zip(free, letters)
                            for arg in ("-e", f"keycode {code} = U{ord(letter):04X}")])
        self.mapped.update(letters)

    def focus(self, window):
        # Without a window manager nothing gives a window the focus but us; keys sent before it
        # has it reach no one, or reach the menus as plain letters.
        self.xdotool("windowfocus", "--sync", str(window))

    def click(self, window, x, y, button=1):
        self.xdotool("mousemove", "--window", str(window), str(int(x)), str(int(y)),
                     "click", str(button))

    def window_name(self, window):
        done = self.x("xdotool", "getwindowname", str(window), check_rc=False)
        return done.stdout.decode(errors="replace").strip() if done.returncode == 0 else None

    def geometry(self, window):
        """(x, y, width, height) of a top-level window on the screen, in pixels."""
        info = self.x("xwininfo", "-id", str(window)).stdout.decode()
        values = {}
        for key, label in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                           ("width", "Width"), ("height", "Height")):
            match = re.search(rf"^\s*{label}:\s*(-?\d+)", info, re.M)
            check(match, f"xwininfo gave no {label}")
            values[key] = int(match.group(1))
        return values["x"], values["y"], values["width"], values["height"]

    def screenshot(self, window):
        return Image.from_xwd(self.x("xwd", "-id", str(window), "-silent").stdout)


class Program:
    """One run of the built program on a data file, on an X server."""

    def __init__(self, xserver, exe, arguments, workdir, today=TODAY, as_user=None,
                 extra_env=None, accessible=False):
        self.x = xserver
        self.accessible = accessible
        self.workdir = workdir
        home = os.path.join(workdir, "home")
        runtime = os.path.join(workdir, "runtime")
        for folder in (home, runtime):
            os.makedirs(folder, mode=0o700, exist_ok=True)
            if as_user:
                shutil.chown(folder, as_user, None)
        env = xserver.env()
        env.update(QT_QPA_PLATFORM="xcb", DENDRA_CALENDAR_TODAY=today, HOME=home,
                   XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=home, XDG_CACHE_HOME=home,
                   XDG_DATA_HOME=home, LC_ALL="C.UTF-8")
        if accessible:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(extra_env or {})
        command = [exe, *arguments]
        if as_user:
            command = ["setpriv", f"--reuid={as_user}", "--regid=nogroup", "--clear-groups",
                       "--"] + command
        self.log_path = os.path.join(workdir, "program.log")
        self.started = time.monotonic()
        with open(self.log_path, "ab") as log:
            self.proc = subprocess.Popen(command, env=env, stdout=log, stderr=log,
                                         start_new_session=True, preexec_fn=_die_with_harness)

    def kill(self):
        kill_group(self.proc)

    def log(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def alive(self):
        return self.proc.poll() is None

    def windows(self):
        """Visible top-level windows of the program: [(id, name)]."""
        check(self.alive(), f"the program ended with {self.proc.returncode}:\n{self.log()}")
        done = self.x.x("xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid),
                        check_rc=False)
        found = []
        for line in done.stdout.decode().split():
            name = self.x.window_name(line)
            if name is not None:
                found.append((int(line), name))
        return found

    def wait_window(self, pattern, timeout=15):
        """The program's visible window whose whole name matches pattern."""
        def find():
            for window, name in self.windows():
                if re.fullmatch(pattern, name):
                    return window
            return None
        return wait_until(find, timeout, f"a window named {pattern!r}")

    def wait_main(self, caption=re.escape(CAPTION_TODAY), timeout=15):
        window = self.wait_window(caption, timeout)
        # The window takes input only once its start-up has run to the end.
        time.sleep(0.2)
        return window

    def wait_exit(self, timeout=10):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout} s") from None

    def wait_gone(self, window, timeout=10):
        wait_until(lambda: window not in [w for w, _ in self.windows()], timeout,
                   f"window {window} to close")

    # What a person does.

    def menu(self, window, *keys):
        """Opens a menu by its access key and picks an item by its own: menu("c", "s")."""
        self.x.focus(window)
        before = {w for w, _ in self.windows()}
        self.x.key(f"alt+{keys[0]}")
        # The menu is a window of its own; an item's key sent before it is up goes elsewhere.
        wait_until(lambda: {w for w, _ in self.windows()} - before, 5, f"the menu alt+{keys[0]}")
        for k in keys[1:]:
            self.x.key(k)

    def answer(self, window, key):
        self.x.focus(window)
        self.x.key(key)

    def focus_pane(self, main, pane):
        """Gives the keyboard to the day's note (NOTE) or the To Do list (TODO).

        By the widget's accessible name where the program is on an AT-SPI bus (started with
        accessible=True); otherwise with F6, which goes from pane to pane: grid, note, To Do. So
        without the bus the grid must have the keyboard, as it has at the start, after a click on
        a day and when a window over the main one closes.
        """
        self.x.focus(main)
        if self.accessible:
            import atspi  # only where the bus is: python3-gi is not in every interpreter
            atspi.grab_focus(wait_until(lambda: atspi.find_name(PANE_NAMES[pane]), 10,
                                        f"the pane named {PANE_NAMES[pane]!r}"))
        else:
            self.x.key(*["F6"] * (1 if pane == NOTE else 2))

    def type_in(self, main, pane, text):
        """The text typed at the cursor of the pane (NOTE or TODO); lines apart with key()."""
        self.focus_pane(main, pane)
        self.x.type(text)

    def save(self, main, path, timeout=10):
        """Ctrl+S; the bytes of the file once the save has put a new one at path."""
        before = os.stat(path) if os.path.exists(path) else None
        self.x.focus(main)
        self.x.key("ctrl+s")
        return wait_saved(path, before, timeout)

    def exit_and_answer(self, main, key, menu=("c", "x"), question="Save Changes"):
        """Calendar > Exit (or the menu keys given), then the closing question (whose window
        name matches the pattern given) answered with key; the program's exit code."""
        self.menu(main, *menu)
        question = self.wait_window(question, 10)
        self.answer(question, key)
        return self.wait_exit()


def start(xserver, exe, workdir, programs, path=None, caption=re.escape(CAPTION_TODAY),
          timeout=15, answer=None, **options):
    """The program on path (a copy of the fixture in workdir when None), its main window up:
    (program, main window). answer: (window name pattern, key) for a question the start asks
    first; the main window is None where caption is. options go to Program."""
    if path is None:
        path = copy_fixture(workdir)
    app = Program(xserver, exe, [path], workdir, **options)
    programs.append(app)
    if answer:
        app.answer(app.wait_window(answer[0], timeout), answer[1])
    return app, app.wait_main(caption, timeout) if caption else None


def wait_saved(path, old_stat, timeout=10):
    """The bytes at path once a save has replaced the file of old_stat (renamed a new file over
    it), or has written one where old_stat is None."""
    def replaced():
        try:
            st = os.stat(path)
        except FileNotFoundError:
            return False
        return old_stat is None or (st.st_ino, st.st_mtime_ns) != (old_stat.st_ino,
                                                                   old_stat.st_mtime_ns)
    wait_until(replaced, timeout, f"{path} to be saved")
    time.sleep(0.1)
    return read(path)


@contextlib.contextmanager
def session(name, timeout, screen="1280x1024x24"):
    """A temporary folder and an X server (of the screen size given) for one test, and a hard
    deadline for all of it.

    Yields (workdir, xserver, programs): programs is a list the test appends every Program to,
    so that each is killed at the end whatever happened.
    """
    def out_of_time(signum, frame):
        raise Failure(f"{name}: the whole test ran longer than {timeout} s")

    def stopped(signum, frame):
        raise Failure(f"{name}: stopped by signal {signum}")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, stopped)
    signal.alarm(timeout)
    workdir = tempfile.mkdtemp(prefix=f"dendra-e2e-{name}-")
    programs = []
    xserver = None
    try:
        xserver = XServer(screen)
        yield workdir, xserver, programs
    finally:
        signal.alarm(0)
        for p in programs:
            p.kill()
        if xserver:
            xserver.stop()
        shutil.rmtree(workdir, ignore_errors=True)


def main(tests, argv=None):
    """Runs the named test functions (all when none is named); each gets the program's path."""
    argv = sys.argv[1:] if argv is None else argv
    exe, chosen = argv[0], argv[1:]
    failed = ran = 0
    for name, test in tests.items():
        if chosen and name not in chosen:
            continue
        started = time.monotonic()
        try:
            test(exe)
        except Skipped as reason:
            print(f"skip {name}: {reason}", flush=True)
            continue
        except Exception as error:  # every failure is reported, then the next test runs
            failed += 1
            print(f"FAIL {name} ({time.monotonic() - started:.1f} s): {error}", flush=True)
        else:
            print(f"ok   {name} ({time.monotonic() - started:.1f} s)", flush=True)
        ran += 1
    return 1 if failed else 0 if ran else SKIP_STATUS
