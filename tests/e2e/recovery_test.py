#!/usr/bin/env python3
"""End-to-end tests of what keeps typing safe: the recovery after SIGKILL and after SIGTERM,
a second copy of the program on the same file, a file changed on disk while the program
holds unsaved changes, merged at Ctrl+S, also when it lands during the Save's own writing; a
file emptied or replaced by a stub, which a Save does not take for a copy to merge; and the
records of days outside the range, kept at every Save. And the attacks on the program's own
files: links planted at the recovery file's and a backup's names, a recovery file cut short, a
state folder that is a file, and a data file name that is not UTF-8.

Usage: recovery_test.py PROGRAM [TEST...]
"""

import glob
import hashlib
import os
import re
import signal
import sys
import threading
import time

import harness
from harness import (NOTE, check, copy_fixture, fixture_bytes, read, session, start,
                     with_today_note)

FIXTURE_GEOMETRY_LINES = b"1500\r\n1200\r\n6870\r\n2280\r\n"

ALSO_WRITTEN = "\u2014\u2014\u2014 also written in another copy \u2014\u2014\u2014"


def recovery_files(workdir):
    return glob.glob(os.path.join(workdir, "home", ".local", "state", "dendra-calendar",
                                  "*.recovery"))


def state_folder(workdir):
    return os.path.join(workdir, "home", ".local", "state", "dendra-calendar")


def backup_folder(workdir):
    return os.path.join(workdir, "home", "dendra-calendar", "backups")


def path_hash(path, digits):
    """The hash of a data file's full path that the program's own file names carry."""
    full = os.path.join(os.path.realpath(os.path.dirname(path)), os.path.basename(path))
    return hashlib.sha1(os.fsencode(full)).hexdigest()[:digits]


def recovery_name(path):
    return os.path.basename(path)[:-len(".cal")] + "-" + path_hash(path, 16) + ".recovery"


def backup_name(path, day=harness.TODAY):
    return os.path.basename(path)[:-len(".cal")] + "-" + path_hash(path, 8) + f"-{day}.cal"


def kill_after_recovery(app, workdir, pattern="*.recovery", folder=None):
    """Waits for the recovery file, then ends the program with SIGKILL; the file's path."""
    where = os.path.join(folder or state_folder(workdir), pattern)
    found = harness.wait_until(lambda: glob.glob(where), 5, f"the recovery file {where}")
    time.sleep(0.3)
    os.kill(app.proc.pid, signal.SIGKILL)
    app.wait_exit()
    return found[0]


def answer_message(app, main, title="Dendra Calendar", key="Return"):
    """The program's message window other than the main one, answered."""
    message = harness.wait_until(
        lambda: next((w for w, n in app.windows() if w != main and n == title), None), 10,
        f"the message {title!r}")
    app.answer(message, key)
    app.wait_gone(message)


def recover_and_save(exe, x, programs, workdir, path, text):
    """Starts the program again, answers Yes to the recovery and saves: the text is in the
    file, and the data file was untouched until the Save."""
    untouched = read(path)
    # The recovered changes are unsaved, and the caption says so.
    app, main = start(x, exe, workdir, programs, path, re.escape(harness.CAPTION_TODAY) + r"\*",
                      30, answer=("Recover Unsaved Changes", "alt+y"))
    check(read(path) == untouched, "the recovery changed the data file before a Save")
    saved = app.save(main, path)
    expected = with_today_note([text])
    check(saved == expected, f"saved file is\n{saved!r}\nexpected\n{expected!r}")
    check(not recovery_files(workdir), "the Save left the recovery file behind")
    check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def test_sigkill_then_recover(exe):
    with session("recover-kill", 120) as (workdir, x, programs):
        path = copy_fixture(workdir)
        app, main = start(x, exe, workdir, programs, path)
        app.type_in(main, NOTE, "typed, never saved")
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
        app, main = start(x, exe, workdir, programs, path)
        app.type_in(main, NOTE, "typed just before the end")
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
        first, first_main = start(x, exe, workdir, programs, path)
        harness.wait_until(lambda: os.path.exists(path + ".lock"), 5, "the first copy's lock")

        second, _ = start(x, exe, workdir, programs, path, None, 30,
                          answer=("Dendra Calendar", "alt+n"))
        check(second.wait_exit() == 0, "the second copy did not end with 0 on No")
        check(read(path) == fixture_bytes(), "the second copy touched the data file")
        check(first.alive(), "the first copy ended")

        third, third_main = start(x, exe, workdir, programs, path, timeout=30,
                                  answer=("Dendra Calendar", "alt+y"))
        check(third.exit_and_answer(third_main, "alt+n") == 0, "the third copy did not end")
        check(first.exit_and_answer(first_main, "alt+n") == 0, "the first copy did not end")
        check(not os.path.exists(path + ".lock"), "the lock file outlived the program")


def test_file_changed_on_disk_is_merged_at_save(exe):
    with session("merge", 120) as (workdir, x, programs):
        path = copy_fixture(workdir)
        app, main = start(x, exe, workdir, programs, path)
        app.type_in(main, NOTE, "mine")
        time.sleep(0.3)
        # Another program writes the file: its own note on the same day, and a change of a
        # day this copy left alone.
        theirs = with_today_note(["theirs"])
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
        saved = harness.wait_saved(path, before)
        app.answer(message, "Return")
        app.wait_gone(message)
        expected = with_today_note(["mine", ALSO_WRITTEN, "theirs"]).replace(
            b"Market\r\n", b"Market at 8\r\n")
        check(saved == expected, f"saved file is\n{saved!r}\nexpected\n{expected!r}")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def backups(workdir):
    return sorted(glob.glob(os.path.join(workdir, "home", "**", "backups", "*.cal"),
                            recursive=True))


def after_geometry(data):
    return data.split(b"\r\n", 4)[4]


def message(app, main, timeout=10):
    """The program's next message box or question, over the main window."""
    return harness.wait_until(
        lambda: next((w for w, n in app.windows() if w != main and n == "Dendra Calendar"),
                     None), timeout, "a message box")


def test_emptied_file_is_no_copy_to_merge(exe):
    with session("emptied", 120) as (workdir, x, programs):
        path = copy_fixture(workdir)
        app, main = start(x, exe, workdir, programs, path)
        app.type_in(main, NOTE, "typed")
        time.sleep(0.3)
        with open(path, "wb"):
            pass  # : > diary.cal
        time.sleep(0.5)

        # Ctrl+S asks instead of merging an empty "copy"; Escape cancels and writes nothing.
        x.focus(main)
        x.key("ctrl+s")
        question = message(app, main)
        app.answer(question, "Escape")
        app.wait_gone(question)
        time.sleep(0.3)
        check(read(path) == b"", "the Save wrote although it was cancelled")
        check(not backups(workdir), f"a backup of the emptied file: {backups(workdir)}")

        # Save Over It: every note is in the file, and the day's backup is of the file read.
        before = os.stat(path)
        x.focus(main)
        x.key("ctrl+s")
        question = message(app, main)
        app.answer(question, "alt+o")
        saved = harness.wait_saved(path, before)
        expected = with_today_note(["typed"])
        check(after_geometry(saved) == after_geometry(expected),
              f"saved file is\n{saved!r}\nexpected\n{expected!r}")
        kept = backups(workdir)
        check(len(kept) == 1, f"backups: {kept}")
        check(after_geometry(read(kept[0])) == after_geometry(fixture_bytes()),
              f"the backup is not of the file read: {read(kept[0])!r}")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def test_stub_in_the_files_place_saved_elsewhere(exe):
    with session("stub", 120) as (workdir, x, programs):
        path = copy_fixture(workdir)
        app, main = start(x, exe, workdir, programs, path)
        app.type_in(main, NOTE, "typed")
        time.sleep(0.3)
        stub = b"<html><body>diary.cal: conflict, see diary (2).cal</body></html>\n"
        with open(path + ".sync", "wb") as f:
            f.write(stub)
        os.replace(path + ".sync", path)
        time.sleep(0.5)

        x.focus(main)
        x.key("ctrl+s")
        question = message(app, main)
        app.answer(question, "alt+e")
        dialog = app.wait_window("Save Elsewhere")
        copy = os.path.join(workdir, "rescued.cal")
        x.focus(dialog)
        time.sleep(0.3)
        x.key("ctrl+a")
        x.type(copy)
        x.key("Return")
        told = harness.wait_until(
            lambda: next((w for w, n in app.windows() if n == "Save Elsewhere" and w != dialog),
                         None), 10, "the message that the copy is saved")
        app.answer(told, "Return")
        app.wait_gone(told)
        expected = with_today_note(["typed"])
        check(after_geometry(read(copy)) == after_geometry(expected),
              f"the copy elsewhere is\n{read(copy)!r}")
        check(read(path) == stub, "the stub in the data file's place was replaced")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def test_days_outside_the_range_are_kept(exe):
    with session("outside", 120) as (workdir, x, programs):
        path = os.path.join(workdir, "diary.cal")
        outside = harness.crlf_lines(["<b>>", "Jan 1, 1985", "before the range",
                                      "<b>>", "Foo 3, 2002", "no date",
                                      "<b>>", "Jan 1, 2040", "after the range"])
        original = fixture_bytes()
        at = original.index(b"<b>>\r\nSep 21, 2002")
        with open(path, "wb") as f:
            f.write(original[:at] + outside + original[at:])
        app, main = start(x, exe, workdir, programs, path, answer=("Dendra Calendar", "Return"))
        app.type_in(main, NOTE, "typed")
        saved = app.save(main, path)
        expected = with_today_note(["typed"], original) + outside
        check(after_geometry(saved) == after_geometry(expected),
              f"saved file is\n{saved!r}\nexpected\n{expected!r}")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def large_store(note):
    """A note on every day of the range and `note` on September 22, 2002: a Save of some MB."""
    records = []
    for date in harness.every_day():
        text = note if (date.year, date.month, date.day) == (2002, 9, 22) else (
            f"{date:%A} {date.isoformat()}: " + "diary text " * 20)
        records.append((harness.date_line(date), [text]))
    return harness.data_file((1500, 1200, 6870, 2280), ["To Do"], records)


def test_rename_during_the_save_is_merged(exe):
    with session("race", 180) as (workdir, x, programs):
        folder = os.path.join(workdir, "data")
        os.mkdir(folder)
        path = os.path.join(folder, "diary.cal")
        with open(path, "wb") as f:
            f.write(large_store("as read"))
        theirs = large_store("as read").replace(b"Sep 23, 2002\r\nMonday",
                                                b"Sep 23, 2002\r\ntheirs, Monday")
        check(theirs != large_store("as read"), "the other copy has no change of its own")
        new_file = re.compile(r"diary\.cal\.[A-Za-z0-9]{6}")
        app, main = start(x, exe, workdir, programs, path, timeout=30)
        app.focus_pane(main, NOTE)
        x.key("ctrl+a")
        x.type("mine")
        time.sleep(0.3)
        with open(path + ".other", "wb") as f:
            f.write(theirs)

        # Another program renames its save over the file while this one writes its own.
        renamed = []

        def elsewhere():
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline:
                if any(new_file.fullmatch(n) for n in os.listdir(folder)):
                    os.replace(path + ".other", path)
                    renamed.append(time.monotonic())
                    return
        racer = threading.Thread(target=elsewhere)
        racer.start()
        x.focus(main)
        x.key("ctrl+s")
        racer.join()
        check(renamed, "the Save's new file never appeared")
        told = message(app, main, 20)  # the merge's message
        app.answer(told, "Return")
        app.wait_gone(told)
        saved = read(path)
        check(b"Sep 23, 2002\r\ntheirs, Monday" in saved, "the other program's save is lost")
        check(b"Sep 22, 2002\r\nmine\r\n" in saved, "the typed note is not in the file")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def test_links_planted_at_the_programs_own_names(exe):
    with session("planted-links", 120) as (workdir, x, programs):
        path = copy_fixture(workdir)
        other = os.path.join(workdir, "home", "other.cal")
        outside = os.path.join(workdir, "home", "outside.cal")
        os.makedirs(state_folder(workdir))
        os.makedirs(backup_folder(workdir))
        with open(other, "wb") as f:
            f.write(b"the user's other diary\r\n")
        planted = os.path.join(state_folder(workdir), recovery_name(path))
        os.symlink(other, planted)
        dangling = os.path.join(backup_folder(workdir), backup_name(path))
        os.symlink(outside, dangling)

        # The link at the recovery file's name is no recovery file: said, and left alone.
        app, main = start(x, exe, workdir, programs, path, timeout=30,
                          answer=("Recover Unsaved Changes", "Return"))
        app.type_in(main, NOTE, "typed past the links")
        own = harness.wait_until(
            lambda: glob.glob(os.path.join(state_folder(workdir), "diary-*-pid*.recovery")), 5,
            "the recovery file under another name")
        check(os.stat(own[0]).st_mode & 0o777 == 0o600, "the recovery file is not 0600")
        check(read(other) == b"the user's other diary\r\n", "the recovery file was written "
              "through the link")
        check(os.path.islink(planted), "the planted link was replaced")

        saved = app.save(main, path)
        # The backup's failure is told, the Save goes on.
        answer_message(app, main)
        expected = with_today_note(["typed past the links"])
        check(saved == expected, f"saved file is\n{saved!r}\nexpected\n{expected!r}")
        check(not os.path.lexists(outside), "the backup was written through a dangling link")
        check(os.path.islink(dangling), "the link at the backup's name was replaced")
        check(read(other) == b"the user's other diary\r\n", "the other diary changed")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def test_cut_recovery_file_is_merged_into_the_file_read(exe):
    with session("cut-recovery", 120) as (workdir, x, programs):
        path = copy_fixture(workdir)
        app, main = start(x, exe, workdir, programs, path)
        app.type_in(main, NOTE, "typed before the crash")
        recovery = kill_after_recovery(app, workdir)
        data = read(recovery)
        # Cut inside the last record, as a crash in the middle of the write would leave it.
        cut = data.index(b"Last day") + len(b"Las")
        with open(recovery, "wb") as f:
            f.write(data[:cut])

        # The cut file's days come in; the day it lost keeps the data file's text.
        recover_and_save(exe, x, programs, workdir, path, "typed before the crash")


def test_copy_opened_anyway_has_its_recovery_offered(exe):
    with session("opened-anyway", 120) as (workdir, x, programs):
        path = copy_fixture(workdir)
        first, first_main = start(x, exe, workdir, programs, path)
        harness.wait_until(lambda: os.path.exists(path + ".lock"), 5, "the first copy's lock")
        second, second_main = start(x, exe, workdir, programs, path, timeout=30,
                                    answer=("Dendra Calendar", "alt+y"))
        second.type_in(second_main, NOTE, "typed in the second copy")
        kill_after_recovery(second, workdir, "diary-*-pid*.recovery")
        check(first.exit_and_answer(first_main, "alt+n") == 0, "the first copy did not end")
        recover_and_save(exe, x, programs, workdir, path, "typed in the second copy")


def test_state_folder_that_is_a_file(exe):
    with session("state-is-a-file", 120) as (workdir, x, programs):
        path = copy_fixture(workdir)
        os.makedirs(os.path.dirname(state_folder(workdir)))
        with open(state_folder(workdir), "wb") as f:
            f.write(b"not a folder")
        app, main = start(x, exe, workdir, programs, path)
        app.type_in(main, NOTE, "typed with no state folder")
        # Said once, in the window; the recovery file goes beside the data file.
        answer_message(app, main)
        kill_after_recovery(app, workdir, ".diary-*.recovery", workdir)

        # The next start finds it there; taken in, it is written there again, and said so.
        again, _ = start(x, exe, workdir, programs, path, None, 30,
                         answer=("Recover Unsaved Changes", "alt+y"))
        answer_message(again, None)
        main = again.wait_main(re.escape(harness.CAPTION_TODAY) + r"\*")
        check(read(path) == fixture_bytes(), "the recovery changed the data file before a Save")
        saved = again.save(main, path)
        expected = with_today_note(["typed with no state folder"])
        check(saved == expected, f"saved file is\n{saved!r}\nexpected\n{expected!r}")
        check(not glob.glob(os.path.join(workdir, ".diary-*.recovery")),
              "the Save left the recovery file beside the data file")
        check(again.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")


def test_name_that_is_not_utf8(exe):
    with session("not-utf8", 120) as (workdir, x, programs):
        path = os.path.join(os.fsencode(workdir), b"caf\xe9.cal")
        with open(path, "wb") as f:
            f.write(fixture_bytes())
        app, main = start(x, exe, workdir, programs, path)
        harness.wait_until(lambda: os.path.exists(path + b".lock"), 5, "the lock beside the file")
        check(sorted(n for n in os.listdir(os.fsencode(workdir)) if n.startswith(b"caf"))
              == [b"caf\xe9.cal", b"caf\xe9.cal.lock"], "the lock is not beside its file")
        app.type_in(main, NOTE, "typed in caf\xe9")
        state = os.fsencode(state_folder(workdir))
        harness.wait_until(
            lambda: [n for n in os.listdir(state) if n.startswith(b"caf\xe9-")] if
            os.path.isdir(state) else [], 5, "the recovery file under the name's own bytes")
        saved = app.save(main, path)
        expected = with_today_note(["typed in caf\xe9"])
        check(saved == expected, f"saved file is\n{saved!r}\nexpected\n{expected!r}")
        backups = os.listdir(os.fsencode(backup_folder(workdir)))
        check(backups == [os.fsencode(backup_name(os.fsdecode(path)))],
              f"the backups are {backups!r}")
        check(read(os.path.join(os.fsencode(backup_folder(workdir)), backups[0]))
              == fixture_bytes(), "the backup is not the file as it was")
        check(not [n for n in os.listdir(state) if n.endswith(b".recovery")],
              "the Save left the recovery file behind")
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end cleanly")
        check(not os.path.exists(path + b".lock"), "the lock file outlived the program")


TESTS = {
    "kill": test_sigkill_then_recover,
    "term": test_sigterm_then_recover,
    "twocopies": test_two_copies_on_one_file,
    "merge": test_file_changed_on_disk_is_merged_at_save,
    "emptied": test_emptied_file_is_no_copy_to_merge,
    "stub": test_stub_in_the_files_place_saved_elsewhere,
    "outside": test_days_outside_the_range_are_kept,
    "race": test_rename_during_the_save_is_merged,
    "links": test_links_planted_at_the_programs_own_names,
    "cut": test_cut_recovery_file_is_merged_into_the_file_read,
    "anyway": test_copy_opened_anyway_has_its_recovery_offered,
    "statefile": test_state_folder_that_is_a_file,
    "notutf8": test_name_that_is_not_utf8,
}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
