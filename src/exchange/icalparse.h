// Reading an iCalendar text with libical's parser, line by line, so that a problem can be told
// with the line where it is.
#pragma once

#include "exchange/icalptr.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace exchange {

// Told how many bytes of how many are read; false stops the reading.
using ProgressFunction = std::function<bool(qint64 done, qint64 total)>;

// A component directly inside a VCALENDAR and the lines it spans in the file.
struct ParsedEntry
{
    icalcomponent *component = nullptr; // owned by the calendar that holds it
    int firstLine = 0;
    int lastLine = 0;
};

struct ParsedFile
{
    std::vector<IcalComponentPtr> calendars;
    std::vector<ParsedEntry> entries; // in the order of the file
    QString error; // empty when the file is a valid iCalendar text
    bool stopped = false; // the progress function asked to stop
};

// The VCALENDARs of the text. The first problem the library reports (a line it cannot parse,
// a value it cannot read, a missing END) is the error, with its line where it has one.
ParsedFile parseICalendar(const QByteArray &text, const ProgressFunction &progress = {});

} // namespace exchange
