#!/usr/bin/env python3
"""End-to-end test of the program in German (LANGUAGE=de, as a German desktop sets it): the
title is the German date, the closing question is German, and the data file it saves is the
one that the English program saves.

Usage: language_test.py PROGRAM
"""

import os
import re
import sys

import harness
import program_test
from harness import Program, check, session

GERMAN_CAPTION = "Sonntag, 22. September 2002"


def saved_with(x, exe, workdir, name, env, caption, exit_keys, question, programs):
    """Opens a copy of the fixture, saves it with Ctrl+S and ends by the menu's Exit, answering
    No; the saved bytes."""
    path = program_test.copy_fixture(workdir, name)
    before = os.stat(path)
    app = Program(x, exe, [path], workdir, extra_env=env)
    programs.append(app)
    main = app.wait_main(re.escape(caption))
    x.focus(main)
    x.key("ctrl+s")
    saved = program_test.wait_saved(path, before)
    app.menu(main, *exit_keys)
    box = app.wait_window(re.escape(question), 10)
    app.answer(box, "alt+n")
    check(app.wait_exit() == 0, "the program did not end cleanly")
    return saved


def test_german_program_saves_the_english_file(exe):
    with session("language", 90) as (workdir, x, programs):
        # Kalender > Beenden, and Nein, in German; Calendar > Exit and No in English.
        german = saved_with(x, exe, workdir, "german.cal", {"LANGUAGE": "de"}, GERMAN_CAPTION,
                            ("k", "b"), "Änderungen speichern", programs)
        english = saved_with(x, exe, workdir, "english.cal", {}, harness.CAPTION_TODAY,
                             ("c", "x"), "Save Changes", programs)
        check(german == english, f"the German save differs:\n{german!r}\nfrom\n{english!r}")


TESTS = {"german": test_german_program_saves_the_english_file}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
