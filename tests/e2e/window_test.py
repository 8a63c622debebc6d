#!/usr/bin/env python3
"""End-to-end tests of the main window on the screen: a diary saved on a larger screen opens on a
smaller one and keeps its saved place until moved, the window keeps its least size under a window
manager, and Open Backups Folder names the folder where no program opens it.

Usage: window_test.py PROGRAM [TEST...]
"""

import os
import re
import sys
import time

import harness
from harness import check, copy_fixture, fixture_bytes, session, start


def with_geometry(lines):
    """The fixture with its four geometry lines replaced."""
    return harness.crlf_lines(lines) + fixture_bytes().split(b"\r\n", 4)[4]


def frame(x, window):
    """(left, top, width, height) of the window with its window manager's frame, once the
    window manager has put one round it."""
    def framed():
        done = x.x("xprop", "-id", str(window), "_NET_FRAME_EXTENTS", check_rc=False)
        return re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", done.stdout.decode())
    l, r, t, b = (int(v) for v in harness.wait_until(framed, 5, "the frame").groups())
    left, top, width, height = x.geometry(window)
    return left - l, top - t, width + l + r, height + t + b


def test_saved_on_a_larger_screen(exe):
    # Saved on a 1600 x 1000 screen at x = 400, 1200 x 400 (outer); opened on 1280 x 800.
    with session("small-screen", 90, screen="1280x800x24") as (workdir, x, programs):
        x.start_window_manager()
        path = os.path.join(workdir, "diary.cal")
        saved_lines = ["6000", "1500", "18000", "6000"]
        original = with_geometry(saved_lines)
        with open(path, "wb") as f:
            f.write(original)
        app, main = start(x, exe, workdir, programs, path)
        shown = frame(x, main)
        check(shown == (80, 100, 1200, 400),
              f"the window's frame is at {shown}, not moved onto the screen: (80, 100, 1200, 400)")

        check(app.save(main, path) == original,
              "a Save before the window was moved changed the saved place")

        x.xdotool("windowmove", "--sync", str(main), "40", "150")
        time.sleep(0.3)
        moved = frame(x, main)
        saved = app.save(main, path).split(b"\r\n", 4)
        expected = [str(v * harness.TWIPS_PER_PIXEL).encode() for v in moved]
        check(saved[:4] == expected,
              f"after the move the geometry lines are {saved[:4]}, not {expected} ({moved})")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def test_least_size_under_a_window_manager(exe):
    with session("least-size", 60) as (workdir, x, programs):
        x.start_window_manager()
        app, main = start(x, exe, workdir, programs)
        hints = x.x("xprop", "-id", str(main), "WM_NORMAL_HINTS").stdout.decode()
        match = re.search(r"program specified minimum size: (\d+) by (\d+)", hints)
        check(match, f"the window gives the window manager no least size:\n{hints}")
        least = int(match.group(1)), int(match.group(2))
        print(f"least size {least[0]} x {least[1]}", flush=True)
        # The client area at start-up fits above it: the menu bar over 458 x 152.
        check(least[0] <= 458 and least[0] > 300 and least[1] > 100,
              f"the least size {least} is not that of the panes")

        x.xdotool("windowsize", str(main), "150", "80")
        time.sleep(0.5)
        _, _, width, height = x.geometry(main)
        check((width, height) == least, f"made 150 x 80, the window is {width} x {height}")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def fake_launcher(workdir, exit_code):
    """A folder for PATH with an xdg-open that writes down its argument and ends so."""
    folder = os.path.join(workdir, "bin")
    os.makedirs(folder, exist_ok=True)
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as f:
        f.write(f"#!/bin/sh\nprintf '%s' \"$1\" > \"$0.argument\"\nexit {exit_code}\n")
    os.chmod(script, 0o755)
    return folder, script + ".argument"


def test_open_backups_folder_without_a_file_manager(exe):
    with session("backups-folder", 90) as (workdir, x, programs):
        path = copy_fixture(workdir)
        for exit_code in (0, 3):  # a file manager took it; none is there for folders
            folder, argument = fake_launcher(workdir, exit_code)
            if os.path.exists(argument):
                os.remove(argument)
            app, main = start(x, exe, workdir, programs, path,
                              extra_env={"PATH": folder + os.pathsep + os.environ["PATH"]})
            app.menu(main, "c", "b")
            harness.wait_until(lambda: os.path.exists(argument), 10, "xdg-open to be run")
            with open(argument) as f:
                opened = f.read()
            # A path or a file URL: xdg-open takes either.
            opened = opened[len("file://"):] if opened.startswith("file://") else opened
            check(os.path.isdir(opened) and opened.endswith("backups"),
                  f"xdg-open was given {opened!r}")
            if exit_code == 0:
                time.sleep(1)
                names = [name for _, name in app.windows()]
                check(names == [harness.CAPTION_TODAY], f"windows after opening: {names}")
            else:
                message = app.wait_window("Dendra Calendar", 10)
                app.answer(message, "Return")
                app.wait_gone(message)
            check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


TESTS = {
    "small-screen": test_saved_on_a_larger_screen,
    "least-size": test_least_size_under_a_window_manager,
    "backups-folder": test_open_backups_folder_without_a_file_manager,
}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
