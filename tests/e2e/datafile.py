"""Data files as the program writes them: the fixture, records put in, records read back."""

import datetime
import os
import shutil

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures", "diary.cal")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def fixture_bytes():
    return read(FIXTURE)


def copy_fixture(workdir, name="diary.cal"):
    path = os.path.join(workdir, name)
    shutil.copyfile(FIXTURE, path)
    return path


def with_record(data, date, note_lines, before):
    """data with a record inserted before the record dated `before` (None: at the end)."""
    record = crlf_lines(["<b>>", date, *note_lines])
    if before is None:
        return data + record
    at = data.index(b"<b>>\r\n" + before.encode() + b"\r\n")
    return data[:at] + record + data[at:]


def with_today_note(note_lines, data=None):
    """data (the fixture's bytes when None) with a note on today, which the fixture lacks."""
    return with_record(fixture_bytes() if data is None else data, "Sep 22, 2002", note_lines,
                       "Sep 23, 2002")


def crlf_lines(lines):
    return b"".join(line.encode() + b"\r\n" for line in lines)


def every_day():
    """Every day from 1988 to 2038, in the order the program writes its records."""
    for month in range(1, 13):
        for day in range(1, 32):
            for year in range(1988, 2039):
                try:
                    yield datetime.date(year, month, day)
                except ValueError:
                    continue


def date_line(date):
    return f"{date:%b} {date.day}, {date.year}"


def data_file(geometry, todo_lines, records):
    """geometry: four numbers (or None for four empty lines); records: [(date line, [lines])]."""
    lines = [str(v) for v in geometry] if geometry else ["", "", "", ""]
    lines += todo_lines if todo_lines else [""]
    for date, note in records:
        lines += ["<b>>", date, *note]
    return crlf_lines(lines)


def read_records(data):
    """The records of a data file as [(date line, note bytes)], split as the program splits."""
    lines = data.split(b"\r\n")
    if lines and lines[-1] == b"":
        lines.pop()
    records = []
    for line in lines:
        if line == b"<b>>":
            records.append([None, []])
        elif records and records[-1][0] is None:
            records[-1][0] = line
        elif records:
            records[-1][1].append(line)
    return [(date, b"\r\n".join(note)) for date, note in records]
