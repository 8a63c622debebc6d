#!/usr/bin/env python3
"""End-to-end test of Calendar > Export... and Import...: the fixture's notes and To Do list,
with a note of one blank typed, exported to iCalendar under the offered name, then imported
into an empty calendar and saved, give back the same records and To Do lines; exported from
there, the file is the same but for its time stamps, and imported again it adds nothing. An
import that plans for long keeps the program's safety going: the recovery file takes what was
typed before it, and SIGTERM ends the program at once.

Usage: exchange_test.py PROGRAM
"""

import os
import signal
import sys
import time

import harness
from harness import FIXTURE, NOTE, check, copy_fixture, read, session, start
from recovery_test import recovery_files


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


def import_file(x, app, main, path, answer=True):
    """Calendar > Import..., the file's path typed, and the window that comes next (the
    question, or the progress of a long import): answered with its default, or returned."""
    app.menu(main, "c", "i")
    files = app.wait_window("Import")
    x.focus(files)
    x.type(path)
    x.key("Return")
    app.wait_gone(files)
    question = app.wait_window("Import")
    if not answer:
        return question
    app.answer(question, "Return")
    app.wait_gone(question)
    return None


def wait_replaced(path, old_stat, what):
    """The file at path once an export has put a new one there."""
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
        diary = copy_fixture(workdir)
        documents = os.path.join(workdir, "home", "Documents")
        os.makedirs(documents)
        app, main = start(x, exe, workdir, programs, diary)
        # A note of one blank on the empty day of today, saved.
        app.type_in(main, NOTE, " ")
        saved_diary = app.save(main, diary)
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
        again, main = start(x, exe, workdir, programs, empty)
        import_file(x, again, main, first)
        saved = again.save(main, empty)
        check(harness.read_records(saved) == records,
              f"records after the import:\n{harness.read_records(saved)!r}\nexpected\n{records!r}")
        check(todo_lines(saved) == todo_lines(read(FIXTURE)),
              f"To Do lines after the import: {todo_lines(saved)!r}")
        export_with_defaults(again, main)  # into the folder of the import
        second = wait_replaced(os.path.join(workdir, "Dendra Calendar.ics"), None,
                               "the second export")
        check(without_stamps(second) == without_stamps(ics),
              f"exported again:\n{second.decode()}\nfirst:\n{ics.decode()}")

        # Imported once more, it adds nothing (the message that says so answered with Return):
        # the saved file stays as it was.
        import_file(x, again, main, first)
        check(again.exit_and_answer(main, "alt+y") == 0, "the program did not end cleanly")
        check(harness.read_records(read(empty)) == records,
              f"records after importing twice:\n{harness.read_records(read(empty))!r}")


def never_matching_calendar(entries):
    """Entries whose rules never match: each one's walk takes seconds."""
    lines = ["BEGIN:VCALENDAR", "VERSION:2.0"]
    for i in range(entries):
        lines += ["BEGIN:VEVENT", f"UID:{i}", "DTSTART:19880101T000000",
                  "RRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30", "SUMMARY:Never", "END:VEVENT"]
    return ("\r\n".join(lines + ["END:VCALENDAR"]) + "\r\n").encode()


def test_a_long_import_keeps_recovery_and_signals(exe):
    with session("exchange-long", 100) as (workdir, x, programs):
        diary = copy_fixture(workdir)
        long_file = os.path.join(workdir, "never.ics")
        with open(long_file, "wb") as f:
            f.write(never_matching_calendar(60))
        app, main = start(x, exe, workdir, programs, diary)
        typed = "typed before the import"
        app.type_in(main, NOTE, typed)
        import_file(x, app, main, long_file, answer=False)  # the progress, half a second in
        # The recovery file's wait after the last key runs out while the import plans.
        recovery = harness.wait_until(lambda: recovery_files(workdir), 10, "the recovery file")
        harness.wait_until(lambda: typed.encode() in read(recovery[0]), 5,
                           "the typed text in the recovery file")
        started = time.monotonic()
        os.kill(app.proc.pid, signal.SIGTERM)
        code = app.wait_exit(10)
        took = time.monotonic() - started
        check(code == 0, f"the program ended with {code} on SIGTERM")
        check(took < 2.0, f"the program took {took:.2f} s to end on SIGTERM during an import")
        check(read(diary) == read(FIXTURE), "the data file changed without a Save")


TESTS = {"roundtrip": test_export_then_import_gives_the_notes_back,
         "long-import": test_a_long_import_keeps_recovery_and_signals}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
