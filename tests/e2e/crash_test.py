#!/usr/bin/env python3
"""Crash safety of saving: the program is killed with SIGKILL at random moments while it saves
a full store (a note on every day of the range) again and again. After every kill the data file
must be the complete old file or the complete new one, and nothing may be left beside it that
the next start could take for the calendar.

Usage: crash_test.py PROGRAM KILLS [SEED]
"""

import os
import random
import re
import signal
import subprocess
import sys
import time

import harness
from harness import TODO, Failure, check, session, start

GEOMETRY = (1500, 1200, 6870, 2280)
DATA = "diary.cal"
# The save's new file beside the data file: its name and six letters or digits.
TEMPORARY = re.compile(re.escape(DATA) + r"\.[A-Za-z0-9]{6}")


def full_store(todo):
    """Every day from 1988 to 2038 with a two-paragraph note, in the order the program writes."""
    records = []
    for date in harness.every_day():
        text = f"{date:%A} {date.isoformat()}: " + "diary text " * 8
        records.append((harness.date_line(date), [text, f"second line {date.year}"]))
    return harness.data_file(GEOMETRY, [todo], records)


def open_temporaries(pid, folder):
    """Files in folder that the program holds open: the save's new file while it is written."""
    found = []
    fd_dir = f"/proc/{pid}/fd"
    try:
        for fd in os.listdir(fd_dir):
            try:
                target = os.readlink(os.path.join(fd_dir, fd))
            except OSError:
                continue
            if target.startswith(folder + "/"):
                found.append(target)
    except OSError:
        pass
    return found


def main():
    exe, kills = sys.argv[1], int(sys.argv[2])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else time.time_ns() ^ os.getpid()
    rng = random.Random(seed)
    print(f"seed {seed}", flush=True)
    with session("crash", 60 + 8 * kills) as (workdir, x, programs):
        folder = os.path.join(workdir, "data")
        os.mkdir(folder)
        path = os.path.join(folder, DATA)
        generation = 0
        with open(path, "wb") as f:
            f.write(full_store(f"generation {generation}"))
        size = os.path.getsize(path)
        print(f"full store: {size} bytes", flush=True)

        outcomes = {"old": 0, "new": 0}
        in_save = 0
        stale = set()
        for kill in range(1, kills + 1):
            with open(path, "rb") as f:
                old = f.read()
            generation = kill
            new = full_store(f"generation {generation}")

            app, main_window = start(x, exe, workdir, programs, path, timeout=30)
            # The start, holding the lock, deleted what the kill before left of its save.
            left = sorted(n for n in os.listdir(folder) if TEMPORARY.fullmatch(n))
            check(not left, f"kill {kill}: the start left the new files of killed saves: {left}")
            app.focus_pane(main_window, TODO)
            x.key("ctrl+a")
            x.type(f"generation {generation}")
            # Save after save, as fast as the program takes them, until it is killed.
            presser = subprocess.Popen(
                ["xdotool", "key", "--delay", "15", "--repeat", "400", "ctrl+s"],
                env=x.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                start_new_session=True)
            try:
                time.sleep(rng.uniform(0.0, 0.5))
                if open_temporaries(app.proc.pid, folder):
                    in_save += 1
                os.kill(app.proc.pid, signal.SIGKILL)
                app.wait_exit(10)
            finally:
                harness.kill_group(presser)
                # Killed between its key presses and releases, xdotool leaves S or Ctrl held
                # down, and the server's auto-repeat would type into the next run.
                x.xdotool("keyup", "s", "ctrl")

            with open(path, "rb") as f:
                now = f.read()
            records = harness.read_records(now)
            check(records and records[-1][0] == b"Dec 31, 2038",
                  f"kill {kill}: the file does not end with the last record "
                  f"({len(now)} bytes, last record {records[-1][0] if records else None!r})")
            if now == old:
                outcomes["old"] += 1
            elif now == new:
                outcomes["new"] += 1
            else:
                todo = now.split(b"\r\n")[4]
                raise Failure(f"kill {kill}: the file ({len(now)} bytes, To Do {todo!r}) is "
                              f"neither the old ({len(old)}) nor the new ({len(new)}) one")

            # The lock of the killed program stays; the next start takes it over. So does the
            # writers' lock of a Save killed while it wrote, which the next writer takes.
            others = sorted(set(os.listdir(folder)) - {DATA, DATA + ".lock", DATA + ".writer-lock"})
            unexpected = [n for n in others if not TEMPORARY.fullmatch(n)]
            check(not unexpected, f"kill {kill}: unexpected files beside the data file: "
                                  f"{unexpected}")
            stale.update(others)

        # A stale temporary, if any, must not stop the next start from reading the data file,
        # and that start deletes it.
        app, main_window = start(x, exe, workdir, programs, path, timeout=30)
        left = sorted(n for n in os.listdir(folder) if TEMPORARY.fullmatch(n))
        check(not left, f"the last start left the new files of killed saves: {left}")
        check(app.exit_and_answer(main_window, "alt+n") == 0, "the last start did not end with 0")
        print(f"{kills} kills survived: {outcomes['new']} left the new file, {outcomes['old']} "
              f"the old one; {in_save} kills landed while a save had its new file open; "
              f"new files of killed saves deleted at the next start: {len(stale)} "
              f"{sorted(stale)}", flush=True)


if __name__ == "__main__":
    try:
        main()
    except Failure as error:
        print(f"FAIL: {error}", flush=True)
        sys.exit(1)
