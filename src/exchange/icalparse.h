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

// A part of the file that libical could not read, where it stands and what it is.
struct ParseProblem
{
    enum class Kind {
        NotALine, // no "NAME:value" line
        UnreadableValue, // a property the library knows, with a value it cannot read
        NoEnd, // a component whose END never comes
        OutsideCalendar, // a component that is not inside a VCALENDAR
    };
    Kind kind = Kind::NotALine;
    int line = 0; // of the file, from 1
    // How deep the line stands: 1 in a VCALENDAR itself, 2 directly in an entry, more inside a
    // part of an entry (an alarm); for NoEnd and OutsideCalendar, the component's own depth.
    int depth = 0;
    QString component; // the one it stands in, or the one without END or outside
    QString property; // the property's name, for UnreadableValue
    QString value; // as written: the value, or the whole line for NotALine
};

// A component directly inside a VCALENDAR and the lines it spans in the file.
struct ParsedEntry
{
    icalcomponent *component = nullptr; // owned by the calendar that holds it
    int firstLine = 0;
    int lastLine = 0;
    std::vector<ParseProblem> problems; // in its lines, in the order of the file
};

struct ParsedFile
{
    std::vector<IcalComponentPtr> calendars;
    std::vector<ParsedEntry> entries; // in the order of the file
    // The problems outside the entries: in a VCALENDAR itself, outside any, a VCALENDAR
    // without END.
    std::vector<ParseProblem> problems;
    bool stopped = false; // the progress function asked to stop
};

// The VCALENDARs of the text, read as far as the library can; a UTF-8 byte order mark at the
// start is passed over. Lines of properties the library does not know are left to it (it
// drops them) and are no problem.
ParsedFile parseICalendar(const QByteArray &text, const ProgressFunction &progress = {});

} // namespace exchange
