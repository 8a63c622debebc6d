#!/usr/bin/env python3
"""End-to-end test of the sync folder against a real CalDAV server: Radicale on a free port of
localhost with a storage folder of the test's own, a calendar for journal entries and to-dos,
and vdirsyncer pairing it with the program's sync folder. A note typed and saved reaches the
server; an entry changed on the server and one added for another day come into the program;
a day changed on both sides keeps both texts.

Usage: sync_test.py PROGRAM
"""

import os
import socket
import subprocess
import sys
import time

import caldav  # Debian's python3-caldav

import harness
from harness import NOTE, check, copy_fixture, read, read_records, session, start, wait_until

ALSO_WRITTEN = "——— also written in another copy ———"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start_radicale(workdir, programs_to_kill):
    """Radicale on a free port with its own storage, no passwords; the calendar's URL."""
    port = free_port()
    config = os.path.join(workdir, "radicale.conf")
    with open(config, "w") as f:
        f.write(f"[server]\nhosts = 127.0.0.1:{port}\n[auth]\ntype = none\n"
                f"[storage]\nfilesystem_folder = {workdir}/radicale\n"
                f"[rights]\ntype = authenticated\n[logging]\nlevel = warning\n")
    log = open(os.path.join(workdir, "radicale.log"), "wb")
    server = subprocess.Popen(["radicale", "--config", config], stdout=log, stderr=log,
                              start_new_session=True)
    programs_to_kill.append(server)

    def listening():
        with socket.socket() as s:
            return s.connect_ex(("127.0.0.1", port)) == 0
    wait_until(listening, 10, "Radicale to listen")
    client = caldav.DAVClient(f"http://127.0.0.1:{port}/", username="me", password="x")
    diary = client.principal().make_calendar(
        name="Diary", cal_id="diary", supported_calendar_component_set=["VJOURNAL", "VTODO"])
    return diary


def vdirsyncer_config(workdir, folder, url):
    """The configuration the README gives, pointing at this test's folder and server."""
    path = os.path.join(workdir, "vdirsyncer.conf")
    with open(path, "w") as f:
        f.write(f"""[general]
status_path = "{workdir}/vdirsyncer-status/"

[pair diary]
a = "diary_folder"
b = "diary_server"
collections = null
conflict_resolution = "a wins"

[storage diary_folder]
type = "filesystem"
path = "{folder}/"
fileext = ".ics"

[storage diary_server]
type = "caldav"
url = "{url}"
username = "me"
password = "x"
item_types = ["VJOURNAL", "VTODO"]
""")
    return path


def vdirsyncer(config, *args):
    done = subprocess.run(["vdirsyncer", "-c", config, *args], input=b"y\n" * 4,
                          capture_output=True, timeout=60)
    check(done.returncode == 0, f"vdirsyncer {' '.join(args)}: {done.stderr.decode()}")


def journals(diary):
    """The server's journal entries: {DTSTART date: (entry, DESCRIPTION)}."""
    found = {}
    for entry in diary.journals():
        journal = entry.vobject_instance.vjournal
        day = journal.dtstart.value.strftime("%Y%m%d")
        found[day] = (entry, journal.description.value if hasattr(journal, "description") else "")
    return found


def change_on_server(entry, text):
    journal = entry.vobject_instance.vjournal
    journal.description.value = text
    journal.summary.value = text.splitlines()[0]
    entry.data = entry.vobject_instance.serialize()
    entry.save()


def note_of(data, date_line):
    return dict(read_records(data)).get(date_line.encode(), b"").decode()


def test_sync(exe):
    with session("sync", 150) as (workdir, x, programs):
        helpers = []
        try:
            diary_path = copy_fixture(workdir)
            folder = os.path.join(workdir, "sync")
            os.makedirs(folder)
            server = start_radicale(workdir, helpers)
            config = vdirsyncer_config(workdir, folder, str(server.url))
            vdirsyncer(config, "discover", "diary")

            app, main = start(x, exe, workdir, programs, diary_path)
            # Calendar > Sync Folder..., the folder's path typed into the folder dialog.
            app.menu(main, "c", "y")
            dialog = app.wait_window("Sync Folder")
            x.focus(dialog)
            x.type(folder)
            x.key("Return")
            app.wait_gone(dialog)
            wait_until(lambda: len([n for n in os.listdir(folder) if n.endswith(".ics")]) >= 6,
                       10, "the diary written to the folder")

            # Typed and saved here, synced: the server has the day's journal entry.
            app.type_in(main, NOTE, "Typed on the computer")
            app.save(main, diary_path)
            wait_until(lambda: any("Typed on the computer" in read(os.path.join(folder, n))
                                   .decode() for n in os.listdir(folder)), 10, "the day's file")
            vdirsyncer(config, "sync")
            on_server = journals(server)
            check(on_server.get("20020922", (None, ""))[1] == "Typed on the computer",
                  f"the server's entry of the day: {on_server.get('20020922')}")
            check("20020921" in on_server and "20381231" in on_server, "every day went out")

            # Changed on the server, and an entry of another device for another day.
            change_on_server(on_server["20020921"][0], "Market, changed on the phone")
            server.save_journal("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n"
                                "BEGIN:VJOURNAL\r\nUID:phone-entry-1\r\n"
                                "DTSTAMP:20020924T100000Z\r\nDTSTART;VALUE=DATE:20020924\r\n"
                                "SUMMARY:Written on the phone\r\n"
                                "DESCRIPTION:Written on the phone\r\nEND:VJOURNAL\r\n"
                                "END:VCALENDAR\r\n")
            vdirsyncer(config, "sync")
            # The folder's watch brings them in; the next Save writes them to the data file.
            time.sleep(1.5)
            data = app.save(main, diary_path)
            check(note_of(data, "Sep 21, 2002") == "Market, changed on the phone",
                  f"the changed day: {note_of(data, 'Sep 21, 2002')!r}")
            check(note_of(data, "Sep 24, 2002") == "Written on the phone",
                  f"the other device's day: {note_of(data, 'Sep 24, 2002')!r}")

            # The same day changed on both sides: both texts are kept, here and on the server.
            x.focus(main)  # the note keeps the keyboard, its cursor after the typing
            x.type(", and more here")
            change_on_server(journals(server)["20020922"][0], "Changed on the phone too")
            vdirsyncer(config, "sync")
            time.sleep(1.5)
            data = app.save(main, diary_path)
            merged = note_of(data, "Sep 22, 2002")
            check("Typed on the computer, and more here" in merged
                  and "Changed on the phone too" in merged and ALSO_WRITTEN in merged,
                  f"the day changed on both sides: {merged!r}")
            vdirsyncer(config, "sync")
            on_server = journals(server)["20020922"][1]
            check("Changed on the phone too" in on_server and "and more here" in on_server,
                  f"the server's entry of that day: {on_server!r}")
        finally:
            for helper in helpers:
                harness.kill_group(helper)


if __name__ == "__main__":
    sys.exit(harness.main({"sync": test_sync}))
