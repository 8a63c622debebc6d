#!/usr/bin/env python3
"""End-to-end test of the month grid as a screen reader reads it through AT-SPI: the grid is a
table of weekday columns, the selected cell says today's date, and after Right the next day.

Runs inside its own D-Bus session (dbus-run-session), where the AT-SPI bus starts on demand.

Usage: accessibility_test.py PROGRAM
"""

import os
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import harness  # noqa: E402
import program_test  # noqa: E402
from harness import Program, check, session, wait_until  # noqa: E402

APPLICATION = "dendra-calendar"


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APPLICATION:
            return app
    return None


def find_role(root, role):
    """The first object of the role under root, breadth first."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        if node.get_role() == role:
            return node
        queue.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
    return None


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
        path = program_test.copy_fixture(workdir)
        app = Program(x, exe, [path], workdir,
                      extra_env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        programs.append(app)
        main = app.wait_main()

        root = wait_until(application, 15, f"{APPLICATION} on the AT-SPI bus")
        grid = wait_until(lambda: find_role(root, Atspi.Role.TABLE), 10, "a table")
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
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


TESTS = {"grid": test_grid_read_as_a_table}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
