#!/usr/bin/env python3
"""End-to-end test of finding a day: a word typed on a day of another year, reached with Go to
Date, is found from today with Find, and Ctrl+T comes back; the saved file holds the note.

Usage: find_test.py PROGRAM
"""

import re
import sys

import harness
from harness import NOTE, check, fixture_bytes, session, start, with_record

MARCH_1_1995 = "Wednesday, March 1, 1995"


def test_find_a_word_from_another_year_and_come_back_today(exe):
    with session("find", 90) as (workdir, x, programs):
        path = harness.copy_fixture(workdir)
        app, main = start(x, exe, workdir, programs, path)

        def caption_is(expected):
            harness.wait_until(lambda: x.window_name(main) == expected, 5,
                               f"the caption {expected!r} (it is {x.window_name(main)!r})")

        # Go to Date, then a note on that day.
        x.focus(main)
        x.key("ctrl+g")
        dialog = app.wait_window(re.escape("Go to Date"), 10)
        x.focus(dialog)
        x.type("1995-03-01")
        x.key("Return")
        app.wait_gone(dialog)
        caption_is(MARCH_1_1995)
        app.type_in(main, NOTE, "Picnic with Zebedee")

        # Back to today, and the word found from there in any case; the caption marks the
        # note typed as unsaved.
        x.key("ctrl+t")
        caption_is(harness.CAPTION_TODAY + "*")
        x.key("ctrl+f")
        x.type("zebedee")
        x.key("Return")
        caption_is(MARCH_1_1995 + "*")
        x.key("Escape")
        x.key("ctrl+t")
        caption_is(harness.CAPTION_TODAY + "*")

        saved = app.save(main, path)
        caption_is(harness.CAPTION_TODAY)  # saved: no more mark
        expected = with_record(fixture_bytes(), "Mar 1, 1995", ["Picnic with Zebedee"],
                               "Sep 21, 2002")
        check(saved == expected, f"saved file differs:\n{saved!r}\nexpected\n{expected!r}")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


TESTS = {"find": test_find_a_word_from_another_year_and_come_back_today}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
