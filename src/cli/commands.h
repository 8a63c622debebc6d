// The commands of `dendra`, one file each; the table in commandtable.cpp names them.
#pragma once

#include "command.h"

namespace cli {

// Declares the functions that the command table is built from: one that runs each command and
// returns its exit status, and one that lists its options where it has some. For export, import
// and sync the table names the functions of commandmodule.h instead of the run functions here.
int runShow(const Invocation &call);
QList<QCommandLineOption> addOptions();
int runAdd(const Invocation &call);
QList<QCommandLineOption> tagsOptions();
int runTags(const Invocation &call);
int runEncrypt(const Invocation &call);
QList<QCommandLineOption> decryptOptions();
int runDecrypt(const Invocation &call);
int runToDo(const Invocation &call);
int runFind(const Invocation &call);
QList<QCommandLineOption> upcomingOptions();
int runUpcoming(const Invocation &call);
QList<QCommandLineOption> exportOptions();
int runExport(const Invocation &call);
QList<QCommandLineOption> importOptions();
int runImport(const Invocation &call);
QList<QCommandLineOption> statsOptions();
int runStats(const Invocation &call);
QList<QCommandLineOption> syncOptions();
int runSync(const Invocation &call);

} // namespace cli
