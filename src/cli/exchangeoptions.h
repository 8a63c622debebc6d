// The options of dendra export, import and sync, shared by the program and the module that runs
// them.
#pragma once

#include <QCommandLineOption>

namespace cli {

const QCommandLineOption &formatOption();
const QCommandLineOption &fromOption();
const QCommandLineOption &toOption();
const QCommandLineOption &noToDoOption();
const QCommandLineOption &yesOption();
const QCommandLineOption &folderOption();
const QCommandLineOption &offOption();

} // namespace cli
