#!/usr/bin/env python3
"""End-to-end test of an encrypted diary: the program started on a diary that the age tool
encrypted, its passphrase typed, a note typed and saved, more typed and the program killed;
started again, the passphrase typed, the changes recovered and saved. Everything typed is
there, the age tool reads the file, and no file under the home or state folders (nor beside
the data file) holds a typed word in plain text.

Usage: encryption_test.py PROGRAM
"""

import os
import pty
import re
import signal
import sys
import time

import harness
from harness import NOTE, check, copy_fixture, read, session, start

PASSPHRASE = "a walk by the river"
TYPED = ("hushalpha", "hushbravo")
CAPTION = re.escape(harness.CAPTION_TODAY) + r"\*? \U0001F512"


def run_age(arguments):
    """The age tool on a pseudo-terminal, the passphrase typed at each of its prompts; its exit
    status."""
    try:
        pid, terminal = pty.fork()
    except OSError as error:  # a root without devpts mounted hands out no terminal
        raise harness.Skipped(f"no pseudo-terminal for the age tool: {error}") from error
    if pid == 0:
        os.execvp("age", ["age", *arguments])
    seen = b""
    answered = 0
    while True:
        try:
            chunk = os.read(terminal, 4096)
        except OSError:
            break
        if not chunk:
            break
        seen += chunk
        while True:
            at = seen.lower().find(b"passphrase", answered)
            colon = seen.find(b":", at) if at >= 0 else -1
            if at < 0 or colon < 0 or b"\n" in seen[at:colon]:
                break
            answered = colon + 1
            os.write(terminal, PASSPHRASE.encode() + b"\n")
    os.close(terminal)
    return os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1])


def type_passphrase(app):
    dialog = app.wait_window("Passphrase", 15)
    app.x.focus(dialog)
    app.x.type(PASSPHRASE)
    app.x.key("Return")


def files_holding(folder, words):
    found = []
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if name == "program.log" or not os.path.isfile(path):
                continue
            data = read(path)
            found += [f"{path}: {w}" for w in words if w.encode() in data]
    return found


def test_encrypted_diary(exe):
    with session("encrypted", 200) as (workdir, x, programs):
        plain = copy_fixture(workdir, "plain.cal")
        path = os.path.join(workdir, "diary.cal")
        check(run_age(["-p", "-o", path, plain]) == 0, "age -p did not encrypt the fixture")
        os.remove(plain)

        app = harness.Program(x, exe, [path], workdir)
        programs.append(app)
        type_passphrase(app)
        main = app.wait_main(CAPTION, 30)
        app.type_in(main, NOTE, TYPED[0])
        saved = app.save(main, path)
        check(saved.startswith(b"age-encryption.org/v1\n"), "the save wrote no age file")
        app.type_in(main, NOTE, " " + TYPED[1])
        state = os.path.join(workdir, "home", ".local", "state", "dendra-calendar")
        harness.wait_until(lambda: any(n.endswith(".recovery") for n in os.listdir(state))
                           if os.path.isdir(state) else False, 5, "the recovery file")
        time.sleep(0.3)
        os.kill(app.proc.pid, signal.SIGKILL)
        app.wait_exit()
        # What a crash leaves: the data file, its lock, the recovery file, the backup.
        leaks = files_holding(workdir, TYPED)
        check(not leaks, "after the kill, files hold typed words in plain text:\n"
              + "\n".join(leaks))

        app = harness.Program(x, exe, [path], workdir)
        programs.append(app)
        type_passphrase(app)
        app.answer(app.wait_window("Recover Unsaved Changes", 30), "alt+y")
        main = app.wait_main(CAPTION, 30)
        app.save(main, path)
        # As after any recovery, the closing question comes; nothing is left to save.
        check(app.exit_and_answer(main, "alt+n") == 0, "the program did not end with 0")

        out = os.path.join(workdir, "decrypted.cal")
        check(run_age(["-d", "-o", out, path]) == 0, "age -d did not read the saved diary")
        decrypted = read(out)
        for word in TYPED:
            check(word.encode() in decrypted, f"{word!r} is not in the saved diary")
        os.remove(out)
        leaks = files_holding(workdir, TYPED)
        check(not leaks, "files hold typed words in plain text:\n" + "\n".join(leaks))


if __name__ == "__main__":
    sys.exit(harness.main({"encrypted-diary": test_encrypted_diary}))
