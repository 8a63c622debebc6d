#!/usr/bin/env python3
"""End-to-end test of Calendar > Export... and Import...: the fixture's notes and To Do list,
with a note of one blank typed, exported to iCalendar under the offered name, then imported
into an empty calendar and saved, give back the same records and To Do lines; exported from
there, the file is the same but for its time stamps, and imported again it adds nothing.

Usage: exchange_test.py PROGRAM
"""

import os
import sys
import time

import harness
from harness import Program, check, session

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures", "diary.cal")
DAY_EDITOR = (230, 75)  # in the window of the fixture's geometry


def read(path):
    with open(path, "rb") as f:
        return f.read()


def todo_lines(data):
    """The To Do lines of a data file: after the four geometry lines, up to the first record."""
    return data.split(b"\r\n<b>>\r\n")[0].split(b"\r\n")[4:]


def export_with_defaults(app, main):
    """Calendar > Export..., the dialog's defaults, the offered file name."""
    app.menu(main, "c", "e")
    dialog = app.wait_window("Export")
    app.answer(dialog, "Return")
    app.wait_gone(dialog)
    files = app.wait_window("Export")
    app.answer(files, "Return")
    app.wait_gone(files)


def import_file(x, app, main, path):
    """Calendar > Import..., the file's path typed, the question answered with its default."""
    app.menu(main, "c", "i")
    files = app.wait_window("Import")
    x.focus(files)
    x.type(path)
    x.key("Return")
    app.wait_gone(files)
    question = app.wait_window("Import")
    app.answer(question, "Return")
    app.wait_gone(question)


def wait_replaced(path, old_stat, what):
    """The file at path once a save or an export has put a new one there."""
    def replaced():
        try:
            st = os.stat(path)
        except FileNotFoundError:
            return None
        if old_stat and (st.st_ino, st.st_mtime_ns) == (old_stat.st_ino, old_stat.st_mtime_ns):
            return None
        return read(path) or None
    harness.wait_until(replaced, 10, what)
    time.sleep(0.1)
    return read(path)


def without_stamps(ics):
    """The file without its DTSTAMP lines, the one part that changes from export to export."""
    return b"".join(line for line in ics.splitlines(keepends=True)
                    if not line.startswith(b"DTSTAMP:"))


def test_export_then_import_gives_the_notes_back(exe):
    with session("exchange", 150) as (workdir, x, programs):
        diary = os.path.join(workdir, "diary.cal")
        with open(diary, "wb") as f:
            f.write(read(FIXTURE))
        documents = os.path.join(workdir, "home", "Documents")
        os.makedirs(documents)
        app = Program(x, exe, [diary], workdir)
        programs.append(app)
        main = app.wait_main()
        # A note of one blank on the empty day of today, saved.
        before = os.stat(diary)
        x.focus(main)
        x.click(main, *DAY_EDITOR)
        x.type(" ")
        x.key("ctrl+s")
        saved_diary = wait_replaced(diary, before, "the saved diary")
        records = harness.read_records(saved_diary)
        check((b"Sep 22, 2002", b" ") in records, f"the note of one blank: {records!r}")

        export_with_defaults(app, main)
        exported = os.path.join(documents, "Dendra Calendar.ics")
        ics = wait_replaced(exported, None, "the exported file")
        check(ics.count(b"BEGIN:VJOURNAL\r\n") == len(records),
              f"{ics.count(b'BEGIN:VJOURNAL')} journal entries for {len(records)} notes")
        check(ics.count(b"BEGIN:VTODO\r\n") == len(todo_lines(read(FIXTURE))), "the to-dos")
        check(b"SUMMARY:\r\n" not in ics, "an empty SUMMARY")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")
        first = os.path.join(workdir, "first.ics")
        os.rename(exported, first)

        # Into a new diary: the same notes, and the same file when exported again.
        empty = os.path.join(workdir, "empty.cal")
        again = Program(x, exe, [empty], workdir)
        programs.append(again)
        main = again.wait_main()
        import_file(x, again, main, first)
        x.focus(main)
        x.key("ctrl+s")
        saved = wait_replaced(empty, None, "the saved calendar")
        check(harness.read_records(saved) == records,
              f"records after the import:\n{harness.read_records(saved)!r}\nexpected\n{records!r}")
        check(todo_lines(saved) == todo_lines(read(FIXTURE)),
              f"To Do lines after the import: {todo_lines(saved)!r}")
        export_with_defaults(again, main)  # into the folder of the import
        second = wait_replaced(os.path.join(workdir, "Dendra Calendar.ics"), None,
                               "the second export")
        check(without_stamps(second) == without_stamps(ics),
              f"exported again:\n{second.decode()}\nfirst:\n{ics.decode()}")

        # Imported once more, it adds nothing: the saved file stays as it was.
        before = os.stat(empty)
        again.menu(main, "c", "i")
        files = again.wait_window("Import")
        x.focus(files)
        x.type(first)
        x.key("Return")
        again.wait_gone(files)
        nothing_new = again.wait_window("Import")
        again.answer(nothing_new, "Return")
        again.wait_gone(nothing_new)
        check(again.exit_and_answer(main, "alt+y") == 0, "the program did not end cleanly")
        check(harness.read_records(read(empty)) == records,
              f"records after importing twice:\n{harness.read_records(read(empty))!r}")


TESTS = {"roundtrip": test_export_then_import_gives_the_notes_back}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
