// The command line: the two options --help and --version, and the texts they print.
#pragma once

#include <QString>
#include <QStringList>

namespace app {

enum class CommandLineAction { Run, ShowHelp, ShowVersion };

// The arguments after the program's name, each taken from its bytes as a file name is: a data
// file path that is not UTF-8 then names the file it names on the command line.
QStringList argumentsAfterProgram(int argc, const char *const *argv);

// What to do with the arguments after the program's name. An option counts only when it is the
// whole argument text, so that every other text stays a data file path, as it always was.
CommandLineAction commandLineAction(const QStringList &arguments);

// The usage that --help prints: the data file argument, the default path, the shortcuts.
QString helpText(const QString &defaultDataFile);

// The line that --version prints.
QString versionText(const QString &version);

} // namespace app
