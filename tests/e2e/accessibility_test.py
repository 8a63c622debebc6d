#!/usr/bin/env python3
"""End-to-end test of the month grid as a screen reader reads it through AT-SPI: the grid is a
table of weekday columns, the selected cell says today's date, and after Right the next day; the
note editor, found by its name, takes typing for that day.

Runs inside its own D-Bus session (dbus-run-session), where the AT-SPI bus starts on demand.

Usage: accessibility_test.py PROGRAM
"""

import os
import subprocess
import sys

import atspi
import harness
from gi.repository import Atspi  # noqa: E402  (its version chosen by atspi)
from harness import NOTE, check, session, start, wait_until


def selected_cell(table):
    table.clear_cache()
    cells = [table.get_child_at_index(i) for i in range(table.get_child_count())]
    selected = [c for c in cells
                if c.get_role() == Atspi.Role.TABLE_CELL
                and c.get_state_set().contains(Atspi.StateType.SELECTED)]
    check(len(selected) == 1, f"{len(selected)} selected cells")
    return selected[0]


def test_grid_read_as_a_table(exe):
    with session("accessibility", 90) as (workdir, x, programs):
        # The AT-SPI bus and registry start on demand inside this D-Bus session; without the
        # test's X display they cannot open it, may leave the bus again, and the client
        # library then fails on the lost registry.
        os.environ["DISPLAY"] = x.display
        subprocess.run(["dbus-update-activation-environment", f"DISPLAY={x.display}"],
                       check=False)
        path = harness.copy_fixture(workdir)
        app, main = start(x, exe, workdir, programs, path, accessible=True)

        root = wait_until(atspi.application, 15, f"{atspi.APPLICATION} on the AT-SPI bus")
        grid = wait_until(lambda: atspi.find_role(root, Atspi.Role.TABLE), 10, "a table")
        # September 2002 starts on a Sunday and has five week rows.
        size = (Atspi.Table.get_n_rows(grid), Atspi.Table.get_n_columns(grid))
        check(size == (5, 7), f"table of {size[0]} x {size[1]}")
        header = Atspi.Table.get_column_header(grid, 0)
        check(header is not None and header.get_name() == "Sunday",
              f"first column header {header and header.get_name()!r}")

        cell = selected_cell(grid)
        check(cell.get_name() == harness.CAPTION_TODAY, f"selected cell {cell.get_name()!r}")

        # The keyboard to the grid by a click on the selected cell where AT-SPI says it is.
        box = Atspi.Component.get_extents(cell, Atspi.CoordType.SCREEN)
        x.xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                  "click", "1")
        x.key("Right")
        monday = "Monday, September 23, 2002"
        harness.wait_until(lambda: x.window_name(main) == monday, 5, "the caption of the 23rd")
        cell = wait_until(lambda: (c := selected_cell(grid)).get_name() == monday and c, 5,
                          f"the selected cell named {monday!r}")
        description = cell.get_description()
        check(description == "note, marked red: Meeting at 9",
              f"description of the 23rd {description!r}")

        # The note editor found by its name, which names the selected day: what is typed
        # there goes to the 23rd's note.
        wait_until(lambda: atspi.find_name(f"Note for {monday}", root), 5,
                   f"the editor named 'Note for {monday}'")
        app.type_in(main, NOTE, "Agenda: ")
        before = dict(harness.read_records(harness.fixture_bytes()))[b"Sep 23, 2002"]
        note = dict(harness.read_records(app.save(main, path))).get(b"Sep 23, 2002", b"")
        check(b"Agenda: " in note and note.replace(b"Agenda: ", b"", 1) == before,
              f"the 23rd's note after typing: {note!r}")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


TESTS = {"grid": test_grid_read_as_a_table}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
