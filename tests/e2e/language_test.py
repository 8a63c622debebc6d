#!/usr/bin/env python3
"""End-to-end test of the program in German (LANGUAGE=de, as a German desktop sets it): the
title is the German date, the closing question is German, the week starts on Monday, and the
data file it saves is the one that the English program saves.

Usage: language_test.py PROGRAM
"""

import datetime
import re
import sys

import harness
import program_test
from harness import check, session

GERMAN_CAPTION = "Sonntag, 22. September 2002"


def saved_with(x, exe, workdir, name, env, caption, exit_keys, question, programs):
    """Opens a copy of the fixture, saves it with Ctrl+S and ends by the menu's Exit, answering
    No; the saved bytes, and the column (0 to 6) in which the grid shows the selected day."""
    path = harness.copy_fixture(workdir, name)
    app, main = harness.start(x, exe, workdir, programs, path, re.escape(caption), extra_env=env)
    x.focus(main)
    grid = program_test.Grid(x, main, datetime.date(2002, 9, 22))
    box = x.screenshot(main).black_box()
    column = int(((box[0] + box[2]) / 2 - grid.left) * 7 // grid.width)
    saved = app.save(main, path)
    check(app.exit_and_answer(main, "alt+n", exit_keys, re.escape(question)) == 0,
          "the program did not end cleanly")
    return saved, column


def test_german_program_saves_the_english_file(exe):
    with session("language", 90) as (workdir, x, programs):
        # Kalender > Beenden, and Nein, in German; Calendar > Exit and No in English.
        german, german_column = saved_with(x, exe, workdir, "german.cal", {"LANGUAGE": "de"}, GERMAN_CAPTION,
                            ("k", "b"), "Änderungen speichern", programs)
        english, english_column = saved_with(x, exe, workdir, "english.cal", {}, harness.CAPTION_TODAY,
                             ("c", "x"), "Save Changes", programs)
        check(german == english, f"the German save differs:\n{german!r}\nfrom\n{english!r}")
        # Sunday the 22nd ends the German week, which starts on Monday, and starts the English.
        check((german_column, english_column) == (6, 0),
              f"the 22nd stands in column {german_column} in German, {english_column} in English")


TESTS = {"german": test_german_program_saves_the_english_file}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
