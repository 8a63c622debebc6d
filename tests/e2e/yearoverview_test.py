#!/usr/bin/env python3
"""End-to-end test of the Year Overview as a screen reader reads it through AT-SPI: Ctrl+Shift+Y
opens twelve tables named by their months, the selected cell names the selected day and
describes its note and words, and after Right the next day is announced as focused.

Runs inside its own D-Bus session (dbus-run-session), where the AT-SPI bus starts on demand.

Usage: yearoverview_test.py PROGRAM
"""

import os
import subprocess
import sys

import atspi
import harness
from gi.repository import Atspi, GLib  # noqa: E402  (Atspi's version chosen by atspi)
from harness import check, session, start, wait_until

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]


def tables(root):
    found = []
    queue = [root]
    while queue:
        node = queue.pop(0)
        if node is None:
            continue
        if node.get_role() == Atspi.Role.TABLE:
            found.append(node)
            continue
        queue.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
    return found


def selected_cell(table):
    table.clear_cache()
    cells = [table.get_child_at_index(i) for i in range(table.get_child_count())]
    selected = [c for c in cells
                if c.get_role() == Atspi.Role.TABLE_CELL
                and c.get_state_set().contains(Atspi.StateType.SELECTED)]
    return selected[0] if len(selected) == 1 else None


def test_overview_read_as_tables(exe):
    with session("yearoverview", 90) as (workdir, x, programs):
        os.environ["DISPLAY"] = x.display
        subprocess.run(["dbus-update-activation-environment", f"DISPLAY={x.display}"],
                       check=False)
        path = harness.copy_fixture(workdir)
        app, main = start(x, exe, workdir, programs, path, accessible=True)
        root = wait_until(atspi.application, 15, f"{atspi.APPLICATION} on the AT-SPI bus")

        focused = []

        def on_focus(event):
            if event.detail1 == 1 and event.source.get_role() == Atspi.Role.TABLE_CELL:
                focused.append(event.source.get_name())

        listener = Atspi.EventListener.new(on_focus)
        listener.register("object:state-changed:focused")

        x.focus(main)
        x.key("ctrl+shift+y")
        overview = app.wait_window("^Year Overview$")
        frame = wait_until(lambda: atspi.find_name("Year Overview", root), 10,
                           "the overview's window on the bus")
        months = wait_until(lambda: len(t := tables(frame)) == 12 and t, 10, "twelve tables")
        names = [t.get_name() for t in months]
        check(names == [f"{m} 2002" for m in MONTHS], f"the tables' names {names}")
        september = months[8]
        check(Atspi.Table.get_n_rows(september) == 5, "September 2002 has five week rows")

        cell = wait_until(lambda: selected_cell(september), 5, "a selected cell in September")
        check(cell.get_name() == harness.CAPTION_TODAY, f"selected cell {cell.get_name()!r}")
        check(cell.get_description() == "weekend", f"its description {cell.get_description()!r}")

        x.key("Right")
        monday = "Monday, September 23, 2002"
        cell = wait_until(lambda: (c := selected_cell(september)) and c.get_name() == monday
                          and c, 5, f"the selected cell named {monday!r}")
        check(cell.get_description() == "note, marked red, 3 words: Meeting at 9",
              f"description of the 23rd {cell.get_description()!r}")

        def announced():
            while GLib.MainContext.default().iteration(False):
                pass
            return monday in focused
        wait_until(announced, 5, f"the focus announced on {monday!r}")
        listener.deregister("object:state-changed:focused")

        # Enter hands the day to the main window; Escape closes the overview.
        x.key("Return")
        wait_until(lambda: x.window_name(main) == monday, 5, "the main window on the 23rd")
        x.focus(overview)
        x.key("Escape")
        app.wait_gone(overview)
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


TESTS = {"tables": test_overview_read_as_tables}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
