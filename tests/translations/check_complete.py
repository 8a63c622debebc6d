#!/usr/bin/env python3
"""Fails when a text that the program shows has no finished translation in a .ts file.

lupdate reads the program's sources into a copy of each .ts file (the files in the repository
stay as they are): a text new in the sources comes in unfinished, like one whose translation
was never done or was marked unfinished after its source changed. Every unfinished or empty
entry is listed, and every translation that no source asks for any more: its text is gone, or
it is handed to tr() without being marked for lupdate (QT_TRANSLATE_NOOP), so that the next
update of the .ts files would drop its translation.

Usage: check_complete.py LUPDATE SOURCE_FOLDER TS_FILE...
"""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def unfinished(ts_path):
    problems = []
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                problems.append(f"{name}: {message.findtext('source')!r} (no source asks for it)")
                continue
            text = "" if translation is None else "".join(translation.itertext())
            if kind == "unfinished" or not text.strip():
                problems.append(f"{name}: {message.findtext('source')!r}")
    return problems


def main(lupdate, sources, ts_files):
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for ts in ts_files:
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            done = subprocess.run([lupdate, "-locations", "none", sources,
                                   "-ts", copy], capture_output=True, text=True)
            if done.returncode != 0:
                print(done.stdout + done.stderr)
                return 1
            problems = unfinished(copy)
            if problems:
                failed = True
                print(f"{os.path.basename(ts)}: {len(problems)} text(s) without a finished "
                      "translation or without a source (run the update_translations target, "
                      "then translate; mark a text handed to tr() with QT_TRANSLATE_NOOP):")
                print("\n".join("  " + p for p in problems))
            else:
                print(f"{os.path.basename(ts)}: every text translated")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
