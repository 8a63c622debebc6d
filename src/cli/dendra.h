// `dendra`: the command line read, the command found in the table and run.
#pragma once

#include <QString>
#include <QStringList>

namespace cli {

class Console;
struct Command;

// Runs `dendra` with the arguments after the program's name; the exit status.
int runDendra(const QStringList &arguments, Console &console);

// What `dendra --help` prints; `defaultDataFile` is the data file without --file.
QString overviewHelp(const QString &defaultDataFile);
// What `dendra NAME --help` prints.
QString commandHelp(const Command &command);
// "Usage: dendra [--file DATAFILE] NAME SYNOPSIS" and a line end.
QString usageLine(const Command &command);

} // namespace cli
