#!/usr/bin/env python3
"""End-to-end tests of the built program: typing notes, moving between days and months,
saving, the closing question, modal windows, the window's geometry and an annual event undone.

Usage: program_test.py PROGRAM [TEST...]
"""

import datetime
import os
import sys
import time

import harness
from harness import (NOTE, check, fixture_bytes, read, session, start, with_record,
                     with_today_note)

# The fixture's window: 1500, 1200, 6870, 2280 twips.
FIXTURE_GEOMETRY = (100, 80, 458, 152)

# A place inside the To Do editor, in pixels from the main window's top-left corner, for a click
# that must reach it while another window blocks the keys.
TODO_EDITOR = (380, 75)


class Grid:
    """The month grid as it is on the screen, found as a person finds it: the grey band of the
    weekday names gives its left and right edges and the top of the day rows; the selected day,
    white on black, gives the height of a row."""

    HEADER = (159, 159, 159)  # the button shadow colour of the weekday-name row
    FACE = (239, 239, 239)  # button face: the column lines and the space around the grid

    def __init__(self, xserver, window, selected):
        self.x, self.window, self.selected = xserver, window, selected
        shot = xserver.screenshot(window)
        band = []  # the longest run of pixel rows that are mostly header grey
        run = []
        for y in range(shot.height):
            xs = self.header_span(shot, y)
            grey = xs and sum(shot.rgb(x, y) == self.HEADER for x in range(xs[0], xs[1] + 1))
            if xs and xs[1] - xs[0] >= 90 and grey > (xs[1] - xs[0]) // 2:
                run.append((y, *xs))
                if len(run) > len(band):
                    band = list(run)
            else:
                run = []
        check(len(band) >= 8, "no weekday-name row on the screen")
        # Each column's separator line is drawn at its left edge in the button face colour.
        self.left = min(r[1] for r in band) - 1
        self.width = max(r[2] for r in band) - self.left + 1
        self.header_top = band[0][0]
        self.day_top = band[-1][0] + 1
        box = shot.black_box()
        check(box, "no selected day (a black cell) on the screen")
        _, row = self.cell_of(selected)
        self.row_h = ((box[1] + box[3]) / 2 - self.day_top) / (row + 0.5)

    @classmethod
    def header_span(cls, shot, y):
        """The first stretch of header grey in a pixel row: the weekday letters and the 1-pixel
        column lines in it are bridged; two pixels of button face in a row end it."""
        first = last = None
        face = 0
        for x in range(shot.width):
            colour = shot.rgb(x, y)
            face = face + 1 if colour == cls.FACE else 0
            if colour == cls.HEADER:
                first = x if first is None else first
                last = x
            elif face >= 2 and first is not None:
                break
        return (first, last) if first is not None else None

    @staticmethod
    def cell_of(date):
        offset = (date.replace(day=1).isoweekday() % 7) + date.day - 1  # Sunday is column 0
        return offset % 7, offset // 7

    def centre(self, date):
        col, row = self.cell_of(date)
        return (self.left + (col + 0.5) * self.width / 7, self.day_top + (row + 0.5) * self.row_h)

    def click_day(self, date):
        self.x.click(self.window, *self.centre(date))

    # The month buttons stand at the ends of the title row, above the weekday names.
    def click_previous_month(self):
        self.x.click(self.window, self.left + 10, self.header_top - 9)

    def click_next_month(self):
        self.x.click(self.window, self.left + self.width - 10, self.header_top - 9)

    def shows_selected(self, date):
        """True when the screen shows date's cell white on black."""
        box = self.x.screenshot(self.window).black_box()
        if not box:
            return False
        cx, cy = self.centre(date)
        return box[0] <= cx <= box[2] and box[1] <= cy <= box[3]


def test_note_typed_moved_away_and_back_is_saved_byte_for_byte(exe):
    with session("notes", 90) as (workdir, x, programs):
        path = harness.copy_fixture(workdir)
        app, main = start(x, exe, workdir, programs, path)

        def at(expected_caption, day):
            # Every step comes after typing: the caption marks the unsaved changes.
            expected_caption += "*"
            harness.wait_until(lambda: x.window_name(main) == expected_caption, 5,
                               f"the caption {expected_caption!r} "
                               f"(it is {x.window_name(main)!r})")
            # The grid reaches the screen a moment after the caption.
            harness.wait_until(lambda: grid.shows_selected(day), 5,
                               f"{day} drawn as the selected day")

        app.type_in(main, NOTE, "Dentist at 10")
        x.key("Return")
        x.type("Bring the card")

        # Away by the arrow keys in the grid and back: the day editor shows the note again,
        # so what is typed at its end continues it.
        sep = lambda day: datetime.date(2002, 9, day)
        grid = Grid(x, main, sep(22))
        grid.click_day(sep(22))  # the selected day: gives the grid the focus, changes nothing
        at(harness.CAPTION_TODAY, sep(22))
        x.key("Right")
        at("Monday, September 23, 2002", sep(23))
        x.key("Down", "Down")  # the 30th, then a move out of the month that does nothing
        at("Monday, September 30, 2002", sep(30))
        x.key("Up", "Up", "Left")
        at("Sunday, September 15, 2002", sep(15))
        x.key("Right", "Down", "Left")
        at(harness.CAPTION_TODAY, sep(22))
        app.focus_pane(main, NOTE)
        x.key("ctrl+End", "Return")
        x.type("Ask about the bill")

        # A click on another day, and a note there.
        grid.click_day(sep(5))
        at("Thursday, September 5, 2002", sep(5))
        app.type_in(main, NOTE, "Café with Zoë")

        # Next month selects its 1st; back into today's month selects today, not the 1st.
        grid.click_next_month()
        at("Tuesday, October 1, 2002", datetime.date(2002, 10, 1))
        app.type_in(main, NOTE, "October")
        grid.click_previous_month()
        at(harness.CAPTION_TODAY, sep(22))
        grid.click_previous_month()
        at("Thursday, August 1, 2002", datetime.date(2002, 8, 1))
        x.key("Right")  # the month button gave the grid the focus
        at("Friday, August 2, 2002", datetime.date(2002, 8, 2))

        saved = app.save(main, path)
        expected = with_record(fixture_bytes(), "Sep 5, 2002", ["Café with Zoë"], "Sep 21, 2002")
        expected = with_today_note(["Dentist at 10", "Bring the card", "Ask about the bill"],
                                   expected)
        expected = with_record(expected, "Oct 1, 2002", ["October"], "Dec 31, 2038")
        check(saved == expected, f"saved file differs:\n{saved!r}\nexpected\n{expected!r}")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def test_closing_question_answers(exe):
    # Each answer to "Save Changes" with what it must do to the file. Escape does nothing: the
    # question stays until Yes or No.
    answers = [("alt+y", True), ("Return", True), ("alt+n", False), ("Escape alt+n", False)]
    with session("closing", 90) as (workdir, x, programs):
        for keys, saves in answers:
            *ignored, key = keys.split()
            path = harness.copy_fixture(workdir, f"closing-{key}.cal")
            app, main = start(x, exe, workdir, programs, path)
            app.type_in(main, NOTE, f"typed before {key}")
            app.menu(main, "c", "x")
            question = app.wait_window("Save Changes", 10)
            for k in ignored:
                app.answer(question, k)
                time.sleep(0.5)
                check(question in [w for w, _ in app.windows()], f"{k} took the question away")
            app.answer(question, key)
            check(app.wait_exit() == 0, f"{keys}: the program did not end with 0")
            expected = with_today_note([f"typed before {key}"]) if saves else fixture_bytes()
            saved = read(path)
            check(saved == expected,
                  f"answer {key}: file is\n{saved!r}\nexpected\n{expected!r}")


def test_modal_window_blocks_the_main_window(exe):
    with session("modal", 60) as (workdir, x, programs):
        path = harness.copy_fixture(workdir)
        before = os.stat(path)
        app, main = start(x, exe, workdir, programs, path)
        app.focus_pane(main, NOTE)  # the day editor has the focus when Help > About opens
        app.menu(main, "h", "a")
        about = app.wait_window("About Dendra Calendar")

        # Keys and clicks on the main window while the about window is open reach nothing.
        x.focus(main)
        x.type("blocked")
        x.key("ctrl+s")
        x.click(main, *TODO_EDITOR)
        x.type("blocked too")
        x.key("alt+c")
        time.sleep(0.5)
        check(os.stat(path).st_mtime_ns == before.st_mtime_ns and read(path) == fixture_bytes(),
              "the main window saved while the about window was open")
        check(about in [w for w, _ in app.windows()], "the about window closed by itself")

        app.answer(about, "Return")  # its OK button
        app.wait_gone(about)
        saved = app.save(main, path)
        check(saved == fixture_bytes(), f"text typed while blocked reached the notes:\n{saved!r}")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def test_window_geometry_is_saved_and_restored(exe):
    with session("geometry", 60) as (workdir, x, programs):
        path = harness.copy_fixture(workdir)
        app, main = start(x, exe, workdir, programs, path)
        got = x.geometry(main)
        check(got == FIXTURE_GEOMETRY, f"the window is at {got}, the file says {FIXTURE_GEOMETRY}")

        x.xdotool("windowmove", "--sync", str(main), "200", "150")
        x.xdotool("windowsize", "--sync", str(main), "600", "250")
        saved = app.save(main, path)
        expected = harness.crlf_lines(["3000", "2250", "9000", "3750"]) + \
            fixture_bytes().split(b"\r\n", 4)[4]
        check(saved == expected, f"saved file is\n{saved!r}\nexpected\n{expected!r}")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")

        again, main = start(x, exe, workdir, programs, path)
        got = x.geometry(main)
        check(got == (200, 150, 600, 250), f"restarted at {got}, not where it was saved")
        check(again.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")

        # Four empty geometry lines (saved while maximized): centred at the default width.
        with open(path, "wb") as f:
            f.write(b"\r\n\r\n\r\n\r\n" + fixture_bytes().split(b"\r\n", 4)[4])
        third, main = start(x, exe, workdir, programs, path)
        left, top, width, height = x.geometry(main)
        check(width == 6870 // harness.TWIPS_PER_PIXEL, f"width {width} is not the default one")
        check(abs(left - (1280 - width) // 2) <= 1 and abs(top - (1024 - height) // 2) <= 1,
              f"the window at {left}, {top} ({width} x {height}) is not centred")
        check(third.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def test_window_geometry_under_a_window_manager(exe):
    # Under a window manager the stored size is the outer one, frame included: every session
    # closed with Yes must read back to the same outer position and size, never growing.
    with session("window-manager", 90) as (workdir, x, programs):
        x.start_window_manager()
        path = harness.copy_fixture(workdir)
        stored = fixture_bytes().split(b"\r\n", 4)[:4]
        for run in range(4):
            app, main = start(x, exe, workdir, programs, path)
            check(app.exit_and_answer(main, "alt+y") == 0, f"run {run}: the program did not end")
            saved = read(path).split(b"\r\n", 4)[:4]
            check(saved == stored, f"run {run}: the geometry lines became {saved}, not {stored}")

def test_annual_event_undone_from_the_edit_menu_saves_the_file_as_before(exe):
    with session("undo", 90) as (workdir, x, programs):
        path = harness.copy_fixture(workdir)
        app, main = start(x, exe, workdir, programs, path)

        app.menu(main, "c", "a")  # Add Annual Event for September 22...
        dialog = app.wait_window("Add Annual Event")
        x.type("Choir")
        x.key("Tab", "space")  # from the text to the Add button, which it presses
        app.wait_gone(dialog)

        # Saved with the event, so that the undo is seen to take something away.
        with_event = app.save(main, path)
        check(b"<b>>\r\nSep 22, 1988\r\nChoir\r\n" in with_event,
              f"the event was not added:\n{with_event!r}")

        app.menu(main, "e", "u")  # Edit > Undo Add Annual Event "Choir"
        saved = app.save(main, path)
        check(saved == fixture_bytes(), f"saved file differs:\n{saved!r}\nexpected\n"
                                        f"{fixture_bytes()!r}")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


TESTS = {
    "notes": test_note_typed_moved_away_and_back_is_saved_byte_for_byte,
    "closing": test_closing_question_answers,
    "modal": test_modal_window_blocks_the_main_window,
    "geometry": test_window_geometry_is_saved_and_restored,
    "window-manager": test_window_geometry_under_a_window_manager,
    "undo": test_annual_event_undone_from_the_edit_menu_saves_the_file_as_before,
}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
