// The options of dendra export and import, shared by the program and the module that runs them.
#pragma once

#include <QCommandLineOption>

namespace cli {

const QCommandLineOption &formatOption();
const QCommandLineOption &fromOption();
const QCommandLineOption &toOption();
const QCommandLineOption &noToDoOption();
const QCommandLineOption &yesOption();

} // namespace cli
