// dendra import [--yes] FILE.ics: the Import menu item's import, its summary on standard output
// and its question on the terminal.
#include "commands.h"
#include "console.h"
#include "diary.h"
#include "exchange/diaryidentity.h"
#include "exchange/icalimport.h"
#include "exchange/importquestion.h"
#include "exchangeoptions.h"

#include <QCoreApplication>
#include <QFile>

namespace cli {

int runImport(const Invocation &call)
{
    const QStringList words = call.words();
    if (words.size() != 1)
        return call.usageError(QCoreApplication::translate("cli", "import takes one FILE"));
    const QString path = words.front();
    const bool yes = call.parser.isSet(yesOption());
    if (!yes && !call.console.inputIsTerminal())
        return call.usageError(QCoreApplication::translate(
            "cli", "no terminal to ask whether to import; give --yes to import without asking"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return call.fail(QCoreApplication::translate("exchange", "%1 could not be read: %2")
                             .arg(path, file.errorString()));
    const QByteArray text = file.readAll();

    calendar::Calendar diary;
    if (!call.read(diary))
        return kFailure;
    const exchange::ImportResult asked = exchange::planImport(text, diary.notes(), diary.toDo());
    if (!asked.ok())
        return call.fail(QCoreApplication::translate(
            "exchange", "%1 cannot be imported; nothing was changed.\n\n%2")
                             .arg(path, exchange::refusalText(asked)));
    const exchange::DiaryIdentity identity = exchange::DiaryIdentity::ofDataFile(call.dataFile);
    call.console.out() << exchange::importQuestion(asked.plan) << '\n';
    if (asked.plan.isEmpty()) {
        identity.adopt(asked.diaryId);
        return kSuccess;
    }
    if (!yes) {
        call.console.out() << QCoreApplication::translate("cli", "Import? [y/N] ");
        if (!isYes(call.console.readLine()))
            return kSuccess;
    }
    // Planned again on the file as it is under the writers' lock, which another writer may
    // have changed meanwhile; a text already there is not added twice.
    const int status = call.write([&](calendar::Calendar &now) {
        const exchange::ImportResult result = exchange::planImport(text, now.notes(), now.toDo());
        if (!result.ok() || result.plan.isEmpty())
            return;
        notes::NoteTable table = now.notes(); // the texts are shared, not copied
        QString toDo = now.toDo();
        exchange::applyImport(result.plan, table, toDo);
        now.changeCells([&](notes::NoteTable &notes) { notes = std::move(table); });
        now.setToDoByCommand(toDo);
        now.setCommandsSaved(false); // a change by command, which the save writes
    });
    if (status == kSuccess)
        identity.adopt(asked.diaryId);
    return status;
}

} // namespace cli
