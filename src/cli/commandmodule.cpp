// Loading dendra's modules with the system's loader, through Qt's QLibrary.
#include "commandmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace cli {

namespace {

// The function `entry` of the module `name`; null after the reason was told. The module stays
// loaded until the program ends.
QFunctionPointer moduleEntry(const Invocation &call, const QString &name, const char *entry)
{
    const QString path = commandModuleFolder() + u'/' + name + QStringLiteral(".so");
    QLibrary module(path);
    // resolve() loads the library when needed and gives null both when it cannot be loaded and
    // when it lacks the function, so one message serves both cases.
    if (QFunctionPointer function = module.resolve(entry))
        return function;
    QString reason = module.errorString();
    // The reason goes between brackets, where its own full stop would be out of place.
    if (reason.endsWith(u'.'))
        reason.chop(1); // Qt's reasons are sentences
    call.fail(QCoreApplication::translate("cli", "%1 could not be loaded (%2)")
                  .arg(QDir::toNativeSeparators(path), reason));
    return nullptr;
}

using RunEntry = int (*)(const Invocation &);

int runThroughModule(const Invocation &call, const char *entry)
{
    // The cast is not checked by the compiler: the function in the module must have exactly the
    // signature of RunEntry.
    const auto run
        = reinterpret_cast<RunEntry>(moduleEntry(call, QStringLiteral("exchange-commands"), entry));
    // On null the reason was already told, so only the status is left to return.
    return run ? run(call) : kFailure;
}

} // namespace

QString commandModuleFolder()
{
    // A variable that is set but empty counts as not set.
    if (const QString folder = qEnvironmentVariable("DENDRA_CALENDAR_MODULES"); !folder.isEmpty())
        return folder;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
        + QStringLiteral(DENDRA_MODULE_FOLDER_FROM_PROGRAM));
}

int runExportThroughModule(const Invocation &call)
{
    // The name is looked up at run time, so it must match the one the module exports, letter for
    // letter.
    return runThroughModule(call, "dendraRunExport");
}

int runImportThroughModule(const Invocation &call)
{
    return runThroughModule(call, "dendraRunImport");
}

int runSyncThroughModule(const Invocation &call)
{
    return runThroughModule(call, "dendraRunSync");
}

bool notifyThroughModule(const QStringList &lines, const Invocation &call)
{
    using NotifyEntry = bool (*)(const QStringList &, const QString &);
    const auto notify = reinterpret_cast<NotifyEntry>(
        moduleEntry(call, QStringLiteral("notify-command"), "dendraNotify"));
    // False also covers a module that loaded but whose function returned false; the caller prints
    // the lines in both cases.
    return notify && notify(lines, call.dataFile);
}

} // namespace cli
