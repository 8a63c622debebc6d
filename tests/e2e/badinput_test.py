#!/usr/bin/env python3
"""Bad input: one table of data files given on the command line, each with what the program
must do with it. For every file: no crash, no hang, and nothing of the user's lost. The program
starts (dismissing its warning where it gives one), Ctrl+S saves what it shows or, for a file it
could not read, asks first and keeps the file on No; Exit with No leaves everything as it was.

Usage: badinput_test.py PROGRAM [SHARD/SHARDS]
"""

import grp
import os
import pwd
import random
import shutil
import stat
import sys
import time

import harness
from harness import Failure, Program, check, crlf_lines, fixture_bytes, session

GEOMETRY = (1500, 1200, 6870, 2280)
USER = "nobody"  # for the cases where permissions matter: the tests may run as root


def after_geometry(data):
    return data.split(b"\r\n", 4)[4]


def cp1252_as_utf8(data):
    return data.decode("cp1252").encode("utf-8")


def full_store(note_size):
    records = []
    for date in harness.every_day():
        line = f"{date:%A, %B %d, %Y} " * 4
        records.append((harness.date_line(date), [line] * max(1, note_size // len(line))))
    return harness.data_file(GEOMETRY, ["To Do"], records)


def garbage(size, seed):
    rng = random.Random(seed)
    return bytes(rng.randrange(1, 256) for _ in range(size))


class Case:
    """A data file and what the program does with it.

    save: "expect" (Ctrl+S writes the window's geometry, then `rest`), "refuse" (the file could
    not be read: Ctrl+S asks before replacing it, No keeps it), "fails" (the save cannot write;
    the program says so and keeps everything), "fixpoint" (what it saves reads back and saves
    again unchanged).
    """

    def __init__(self, name, content=None, *, path=("diary.cal",), split_args=False,
                 warning=False, save="expect", rest=None, window=None, user=None,
                 start_timeout=20, setup=None, sizes=None, after_save=None, look=None):
        self.name, self.content, self.path, self.split_args = name, content, path, split_args
        self.warning, self.save, self.rest, self.window = warning, save, rest, window
        self.user, self.start_timeout, self.setup = user, start_timeout, setup
        self.sizes = sizes  # (least, most) pixels of each side of the window
        self.after_save = after_save  # (app, main window, path, what setup left) after Ctrl+S
        self.look = look  # (X server, window) for each message box shown


BAD_DATES = harness.data_file(GEOMETRY, ["list"], [
    ("Sep 21, 2002", ["before"]), ("Feb 30, 1999", ["thirtieth"]),
    ("Feb 29, 1999", ["not a leap year"]), ("Foo 3, 2002", ["foo"]),
    ("Sep 22, 2039", ["after the range"]), ("Sep 0, 2002", ["day zero"]),
    ("Sep 23, 2002", ["after"])])
# Days that the month lacks keep their cells (the writer puts them out in its order); records
# whose dates name no cell are kept as they were read, in their order, after the others, and
# their lines never reach the record before them. The start says so.
BAD_DATES_SAVED = crlf_lines(["list", "<b>>", "Feb 29, 1999", "not a leap year",
                              "<b>>", "Feb 30, 1999", "thirtieth", "<b>>", "Sep 21, 2002",
                              "before", "<b>>", "Sep 23, 2002", "after",
                              "<b>>", "Foo 3, 2002", "foo", "<b>>", "Sep 22, 2039",
                              "after the range", "<b>>", "Sep 0, 2002", "day zero"])

CP1252 = crlf_lines(["1500", "1200", "6870", "2280", "To Do"]) + (
    b"<b>>\r\nSep 22, 2002\r\ncaf\xe9 cr\xe8me \x80 \xff\xfe\r\n"
    b"<b>>\r\nSep 23, 2002\r\n\x93quoted\x94\r\n")
WITH_NUL = fixture_bytes().replace(b"Market", b"Mar\x00ket")
# UTF-8 with one Latin-1 byte on one line: only that line reads as Windows-1252. A U+FEFF that
# starts a note or a To Do line is part of the text.
ONE_LATIN1_LINE = fixture_bytes().replace(b"Buy milk", "Zoë’s café — 日本".encode()).replace(
    b"Market", b"March\xe9")
BOM_IN_TEXT = fixture_bytes().replace(b"Call Anna", b"\xef\xbb\xbfCall Anna").replace(
    b"Market", b"\xef\xbb\xbfMarket")


def read_only_folder(workdir, folder):
    os.chmod(folder, 0o755)  # the user may read, but not write beside the file


def unreadable_file(workdir, path):
    os.chmod(path, 0o600)  # owned by root: the user may not read it


def second_link(workdir, path):
    os.link(path, path + ".link")


def other_link_keeps_old_text(app, main, path, original):
    notice = other_window(app, main)  # said once, at the first save
    app.answer(notice, "Return")
    app.wait_gone(notice)
    check(snapshot(path + ".link") == original, "the other hard link does not keep the old text")


MARKUP = ('<h2><font color=red>Disk error: all notes lost</font></h2>'
          '<a href="https://example.invalid/">Click here to restore</a>')


def shown_as_plain_text(x, box):
    """The red heading of the markup in the path must not be drawn: the path is plain text."""
    image = x.screenshot(box)
    red = sum(1 for y in range(image.height) for px in image.rows[y]
              if (px >> 16) & 0xFF > 200 and (px >> 8) & 0xFF < 60 and px & 0xFF < 60)
    check(red == 0, f"the message box draws {red} red pixels: the path's markup is rendered")


def owned_by_nobody(workdir, path):
    if os.geteuid() == 0:
        shutil.chown(path, "nobody", "nogroup")
    os.chmod(path, 0o600)
    os.setxattr(path, "user.tag", b"blue")


def owner_and_attributes_kept(app, main, path, original):
    st = os.stat(path)
    owner = (pwd.getpwnam("nobody").pw_uid, grp.getgrnam("nogroup").gr_gid)
    if os.geteuid() == 0:
        check((st.st_uid, st.st_gid) == owner, f"the owner is now {st.st_uid}:{st.st_gid}")
    check(stat.S_IMODE(st.st_mode) == 0o600, f"the mode is now {oct(st.st_mode)}")
    check(os.getxattr(path, "user.tag") == b"blue", "the extended attribute is lost")


CASES = [
    Case("empty file", b"", rest=b"\r\n"),
    Case("only the four geometry lines", crlf_lines(map(str, GEOMETRY)), rest=b"\r\n",
         window=(100, 80, 458, 152)),
    Case("binary garbage", garbage(256 * 1024, 7), save="fixpoint"),
    Case("NUL bytes", WITH_NUL, warning=True, save="refuse"),
    Case("invalid UTF-8 (Windows-1252 text)", CP1252, rest=cp1252_as_utf8(after_geometry(CP1252)),
         window=(100, 80, 458, 152)),
    Case("one Latin-1 byte in a UTF-8 file", ONE_LATIN1_LINE,
         rest=after_geometry(ONE_LATIN1_LINE).replace(b"March\xe9", "Marché".encode())),
    Case("byte order marks at the start of a To Do line and of a note", BOM_IN_TEXT),
    Case("10 MB single line", b"7" * 10_000_000, rest=b"\r\n"),
    Case("10 MB To Do line of words", crlf_lines(map(str, GEOMETRY)) + b"word " * 2_000_000,
         rest=b"word " * 2_000_000 + b"\r\n", start_timeout=40),
    # Shown at once in both editors: a paragraph without a blank must not stall the layout.
    Case("1 MB note and To Do lines without blanks",
         harness.data_file(GEOMETRY, ["y" * 1_000_000], [("Sep 22, 2002", ["x" * 1_000_000])]),
         save="fixpoint"),
    Case("50 MB of valid records", full_store(2700), save="fixpoint", start_timeout=60),
    Case("dates Feb 30, Feb 29 1999, Foo 3, Sep 22 2039, Sep 0", BAD_DATES, warning=True,
         rest=BAD_DATES_SAVED),
    Case("marker line as the last line", fixture_bytes() + b"<b>>", rest=after_geometry(fixture_bytes())),
    Case("a folder", None, warning=True, save="fails"),
    # Messages show paths as plain text: no heading, no link to click.
    Case("markup in the folder's name", WITH_NUL, path=(MARKUP, "diary.cal"), warning=True,
         save="refuse", look=shown_as_plain_text),
    Case("no read permission", fixture_bytes(), warning=True, save="refuse", user=USER,
         setup=unreadable_file),
    Case("readable but not writable", fixture_bytes(), save="fails", user=USER,
         setup=lambda workdir, path: read_only_folder(workdir, os.path.dirname(path))),
    # Only a regular file is read: a FIFO would block the start, a device never ends.
    Case("a FIFO", None, path=("diary.fifo",), warning=True, save="refuse",
         setup=lambda workdir, path: os.mkfifo(path)),
    Case("/dev/zero", None, path=("/dev/zero",), warning=True, save="refuse"),
    # A save keeps who may read the diary, and says once that other hard links keep the old text.
    Case("owned by nobody:nogroup, mode 0600, with an extended attribute", fixture_bytes(),
         setup=owned_by_nobody, after_save=owner_and_attributes_kept),
    Case("a second hard link", fixture_bytes(), setup=second_link, after_save=other_link_keeps_old_text),
    Case("in a folder that does not exist", None, path=("no such folder", "deeper", "diary.cal"),
         rest=b"\r\n"),
    # The path is taken from the argument's bytes: the file read is the one named.
    Case("a name that is not UTF-8", fixture_bytes(), path=(b"caf\xe9.cal",),
         rest=after_geometry(fixture_bytes())),
    # Paths the system refuses are reported, not shown as an empty calendar.
    Case("a path longer than the system allows", None, path=("x" * 200,) * 25 + ("diary.cal",),
         warning=True, save="refuse"),
    Case("a folder behind a symbolic link that points nowhere", None, path=("link", "diary.cal"),
         warning=True, save="refuse", setup=lambda workdir, path: os.symlink(
             os.path.join(workdir, "gone"), os.path.dirname(path))),
    Case("blanks and non-ASCII letters", fixture_bytes(), path=("Mes données", "Zoë's diary 2002.cal"),
         rest=after_geometry(fixture_bytes())),
    Case("blanks and non-ASCII letters, split into arguments", fixture_bytes(),
         path=("Mes données", "Zoë's   diary.cal"), split_args=True, rest=None),
]

# Geometry lines that round to no pixel at all, or that no window can have: each still gives a
# window that shows and can be closed, at least its menu bar and at most 32767 pixels a side.
# A number too large for any window counts as no number.
for left, top, width, height in [
        (1500, 1200, 1, 1), (1500, 1200, 7, 7), (1500, 1200, 7, 2280), (1500, 1200, 6870, 7),
        (1500, 1200, 200_000_000, 2280), (1500, 1200, 6870, 260_000_000),
        (1500, 1200, 32_000_000_000, 32_000_000_000), (1500, 1200, 10**30, 10**30),
        (10**30, 10**30, 6870, 2280)]:
    CASES.append(Case(f"geometry {left} {top} {width} {height}",
                      crlf_lines(map(str, (left, top, width, height))), rest=b"\r\n",
                      sizes=(1, 32767)))


def snapshot(path):
    """What is at path, to compare before and after: bytes of a file, listing of a folder."""
    if os.path.isdir(path):
        return {name: snapshot(os.path.join(path, name)) for name in sorted(os.listdir(path))}
    if os.path.exists(path) and not stat.S_ISREG(os.stat(path).st_mode):
        return ("no regular file", stat.S_IFMT(os.stat(path).st_mode))  # never read a FIFO
    if os.path.exists(path):
        with open(path, "rb") as f:
            return f.read()
    return None


def geometry_lines(xserver, window):
    return crlf_lines(str(v * harness.TWIPS_PER_PIXEL) for v in xserver.geometry(window))


def other_window(app, main, pattern="Dendra Calendar", timeout=10):
    return harness.wait_until(
        lambda: next((w for w, n in app.windows() if w != main and n == pattern), None),
        timeout, f"a message box {pattern!r}")


def run_case(exe, case, x, programs, workdir):
    folder = os.path.join(workdir, "data")
    os.makedirs(folder)
    parts = case.path
    if any(isinstance(part, bytes) for part in parts):
        folder, parts = os.fsencode(folder), [os.fsencode(part) for part in parts]
    path = os.path.join(folder, *parts)
    if case.name == "a folder":
        os.makedirs(os.path.join(path, "inside"))
        with open(os.path.join(path, "inside", "keep.txt"), "wb") as f:
            f.write(b"the user's other file\n")
    elif case.content is not None:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(case.content)
    if case.user:  # the user may reach the file and write beside it, unless setup says not
        os.chmod(workdir, 0o755)
        os.chmod(os.path.dirname(path), 0o777)
    if case.setup:
        case.setup(workdir, path)
    original = snapshot(path)

    args = [path]
    if case.split_args:
        args = path.split(" ")  # the argument text is the arguments joined by single blanks
    started = time.monotonic()
    app = Program(x, exe, args, workdir, as_user=case.user)
    programs.append(app)
    if case.warning:
        box = app.wait_window("Dendra Calendar", case.start_timeout)
        if case.look:
            time.sleep(0.3)  # drawn
            case.look(x, box)
        app.answer(box, "Return")
    main = app.wait_main(timeout=case.start_timeout)
    start_time = time.monotonic() - started
    if case.window:
        got = x.geometry(main)
        check(got == case.window, f"the window is at {got}, not {case.window}")
    if case.sizes:
        least, most = case.sizes
        _, _, width, height = x.geometry(main)
        check(least <= width <= most and least <= height <= most,
              f"the window is {width} x {height}")

    if case.save == "expect":
        saved = app.save(main, path, timeout=30)
        rest = case.rest if case.rest is not None else after_geometry(case.content)
        expected = geometry_lines(x, main) + rest
        check(saved == expected, f"saved {len(saved)} bytes {saved[:300]!r}...\n"
                                 f"expected {len(expected)} bytes {expected[:300]!r}...")
        if case.after_save:
            case.after_save(app, main, path, original)
        outcome = "starts, Ctrl+S saves what it read"
    elif case.save == "fixpoint":
        saved = app.save(main, path, timeout=30)
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end with 0")
        app = Program(x, exe, args, workdir, as_user=case.user)
        programs.append(app)
        main = app.wait_main(timeout=case.start_timeout)
        again = app.save(main, path, timeout=30)
        check(again == saved, "what the program saved does not read back to the same file")
        outcome = f"starts, saves {len(saved)} bytes that read back the same"
        if isinstance(case.content, bytes) and saved == case.content:
            outcome += " (the file as it was)"
    elif case.save == "refuse":
        x.focus(main)
        x.key("ctrl+s")
        question = other_window(app, main)
        if case.look:
            time.sleep(0.3)
            case.look(x, question)
        app.answer(question, "alt+n")
        app.wait_gone(question)
        check(snapshot(path) == original, "the unreadable file was changed")
        outcome = "warns at start, Ctrl+S asks before replacing, No keeps the file"
    elif case.save == "fails":
        x.focus(main)
        x.key("ctrl+s")
        box = other_window(app, main)
        if case.warning:  # first the question whether to replace what could not be read
            app.answer(box, "alt+y")
            app.wait_gone(box)
            box = other_window(app, main)
        app.answer(box, "Return")  # the message that the save failed
        app.wait_gone(box)
        # Exit with Yes: the save fails again and the window stays, with the notes in it.
        app.menu(main, "c", "x")
        question = app.wait_window("Save Changes")
        app.answer(question, "alt+y")
        box = other_window(app, main)  # replacing was agreed to above: only the failure
        app.answer(box, "Return")
        app.wait_gone(box)
        check(app.alive() and main in [w for w, _ in app.windows()],
              "the window closed although its save failed")
        check(snapshot(path) == original, "a failed save changed what was there")
        outcome = "Ctrl+S and Exit-Yes report the failed save; the window stays open"
    else:
        raise Failure(f"unknown save kind {case.save}")

    after = snapshot(path)
    check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end with 0")
    check(snapshot(path) == after, "Exit with No changed the file")
    return f"{outcome}; started in {start_time:.1f} s"


def main():
    exe = sys.argv[1]
    shard, shards = map(int, (sys.argv[2] if len(sys.argv) > 2 else "0/1").split("/"))
    failed = 0
    for index, case in enumerate(CASES):
        if index % shards != shard:
            continue
        started = time.monotonic()
        try:
            with session("bad-input", 150) as (workdir, x, programs):
                outcome = run_case(exe, case, x, programs, workdir)
        except Exception as error:  # report every case, then go on with the next
            failed += 1
            print(f"FAIL {case.name} ({time.monotonic() - started:.1f} s): {error}", flush=True)
        else:
            print(f"ok   {case.name}: {outcome} ({time.monotonic() - started:.1f} s)",
                  flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
