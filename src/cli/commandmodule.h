// The commands that need a library the others do not (libical for export, import and sync, QtDBus
// for the notification) run from modules of dendra, loaded only by those commands, so that
// every other command starts without loading those libraries.
#pragma once

#include "command.h"

#include <QString>
#include <QStringList>

namespace cli {

// The folder of the modules: DENDRA_CALENDAR_MODULES when set, else the one installed (or
// built) beside the program's.
QString commandModuleFolder();

// dendra export, import and sync, run by the exchange module: kFailure with the reason told when
// the module cannot be loaded.
int runExportThroughModule(const Invocation &call);
int runImportThroughModule(const Invocation &call);
int runSyncThroughModule(const Invocation &call);

// notify() of the notification module; false, after telling why, when the module cannot be
// loaded, so that the lines are printed instead.
bool notifyThroughModule(const QStringList &lines, const Invocation &call);

} // namespace cli
