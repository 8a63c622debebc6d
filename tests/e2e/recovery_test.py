#!/usr/bin/env python3
"""End-to-end tests of what keeps typing safe: the recovery after SIGKILL and after SIGTERM,
a second copy of the program on the same file, and a file changed on disk while the program
holds unsaved changes, merged at Ctrl+S.

Usage: recovery_test.py PROGRAM [TEST...]
"""

import glob
import re
import os
import signal
import sys
import time

import harness
from harness import Program, check, session
from program_test import DAY_EDITOR, copy_fixture, fixture_bytes, read, wait_saved, with_record

ALSO_WRITTEN = "\u2014\u2014\u2014 also written in another copy \u2014\u2014\u2014"


def recovery_files(workdir):
    return glob.glob(os.path.join(workdir, "home", ".local", "state", "dendra-calendar",
                                  "*.recovery"))


def type_unsaved(x, main, text):
    x.focus(main)
    x.click(main, *DAY_EDITOR)
    x.type(text)


def recover_and_save(exe, x, programs, workdir, path, text):
    """Starts the program again, answers Yes to the recovery and saves: the text is in the
    file, and the data file was untouched until the Save."""
    untouched = read(path)
    before = os.stat(path)
    app = Program(x, exe, [path], workdir)
    programs.append(app)
    question = app.wait_window("Recover Unsaved Changes", 30)
    app.answer(question, "alt+y")
    # The recovered changes are unsaved, and the caption says so.
    main = app.wait_main(re.escape(harness.CAPTION_TODAY) + r"\*")
    check(read(path) == untouched, "the recovery changed the data file before a Save")
    x.focus(main)
    x.key("ctrl+s")
    saved = wait_saved(path, before)
    expected = with_record(fixture_bytes(), "Sep 22, 2002", [text], "Sep 23, 2002")
    check(saved == expected, f"saved file is\n{saved!r}\nexpected\n{expected!r}")
    check(not recovery_files(workdir), "the Save left the recovery file behind")
    check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def test_sigkill_then_recover(exe):
    with session("recover-kill", 120) as (workdir, x, programs):
        path = copy_fixture(workdir)
        app = Program(x, exe, [path], workdir)
        programs.append(app)
        main = app.wait_main()
        type_unsaved(x, main, "typed, never saved")
        # The recovery file follows within two seconds of the last key.
        harness.wait_until(lambda: recovery_files(workdir), 5, "the recovery file")
        time.sleep(0.3)
        os.kill(app.proc.pid, signal.SIGKILL)
        app.wait_exit()
        check(read(path) == fixture_bytes(), "the data file changed without a Save")
        recover_and_save(exe, x, programs, workdir, path, "typed, never saved")


def test_sigterm_then_recover(exe):
    with session("recover-term", 120) as (workdir, x, programs):
        path = copy_fixture(workdir)
        app = Program(x, exe, [path], workdir)
        programs.append(app)
        main = app.wait_main()
        type_unsaved(x, main, "typed just before the end")
        time.sleep(0.3)  # the keys reach the editor; far less than the recovery file's wait
        check(not recovery_files(workdir), "the recovery file was written before its time")
        started = time.monotonic()
        os.kill(app.proc.pid, signal.SIGTERM)
        code = app.wait_exit(5)
        took = time.monotonic() - started
        check(code == 0, f"the program ended with {code} on SIGTERM")
        check(took < 1.0, f"the program took {took:.2f} s to end on SIGTERM")
        check(recovery_files(workdir), "SIGTERM wrote no recovery file")
        check(read(path) == fixture_bytes(), "the data file changed without a Save")
        recover_and_save(exe, x, programs, workdir, path, "typed just before the end")


def test_two_copies_on_one_file(exe):
    with session("two-copies", 120) as (workdir, x, programs):
        path = copy_fixture(workdir)
        first = Program(x, exe, [path], workdir)
        programs.append(first)
        first_main = first.wait_main()
        harness.wait_until(lambda: os.path.exists(path + ".lock"), 5, "the first copy's lock")

        second = Program(x, exe, [path], workdir)
        programs.append(second)
        question = second.wait_window("Dendra Calendar", 30)
        second.answer(question, "alt+n")
        check(second.wait_exit() == 0, "the second copy did not end with 0 on No")
        check(read(path) == fixture_bytes(), "the second copy touched the data file")
        check(first.alive(), "the first copy ended")

        third = Program(x, exe, [path], workdir)
        programs.append(third)
        question = third.wait_window("Dendra Calendar", 30)
        third.answer(question, "alt+y")
        third_main = third.wait_main()
        check(third.exit_and_answer(third_main, "alt+n") == 0, "the third copy did not end")
        check(first.exit_and_answer(first_main, "alt+n") == 0, "the first copy did not end")
        check(not os.path.exists(path + ".lock"), "the lock file outlived the program")


def test_file_changed_on_disk_is_merged_at_save(exe):
    with session("merge", 120) as (workdir, x, programs):
        path = copy_fixture(workdir)
        app = Program(x, exe, [path], workdir)
        programs.append(app)
        main = app.wait_main()
        type_unsaved(x, main, "mine")
        time.sleep(0.3)
        # Another program writes the file: its own note on the same day, and a change of a
        # day this copy left alone.
        theirs = with_record(fixture_bytes(), "Sep 22, 2002", ["theirs"], "Sep 23, 2002")
        theirs = theirs.replace(b"Market\r\n", b"Market at 8\r\n")
        with open(path + ".elsewhere", "wb") as f:
            f.write(theirs)
        os.replace(path + ".elsewhere", path)
        time.sleep(0.5)

        before = os.stat(path)
        x.focus(main)
        x.key("ctrl+s")
        message = harness.wait_until(
            lambda: next((w for w, n in app.windows() if w != main and n == "Dendra Calendar"),
                         None), 10, "the message after the merge")
        saved = wait_saved(path, before)
        app.answer(message, "Return")
        app.wait_gone(message)
        expected = with_record(fixture_bytes(), "Sep 22, 2002", ["mine", ALSO_WRITTEN, "theirs"],
                               "Sep 23, 2002").replace(b"Market\r\n", b"Market at 8\r\n")
        check(saved == expected, f"saved file is\n{saved!r}\nexpected\n{expected!r}")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


TESTS = {
    "kill": test_sigkill_then_recover,
    "term": test_sigterm_then_recover,
    "twocopies": test_two_copies_on_one_file,
    "merge": test_file_changed_on_disk_is_merged_at_save,
}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
