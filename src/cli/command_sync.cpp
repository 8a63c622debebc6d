// dendra sync [--folder DIR | --off]: the diary kept in step with its sync folder once, as the
// window does at start-up and at Save (for cron, after the sync tool's run).
#include "calendar/calendarfile.h"
#include "commands.h"
#include "console.h"
#include "crypto/ageformat.h"
#include "diary.h"
#include "exchangeoptions.h"
#include "sync/foldersync.h"
#include "sync/icalitemformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace cli {

// Brings the diary and its sync folder in step once, or sets or forgets that folder. The options
// are settled first: --off ends the run at once, while --folder makes and stores the folder and
// then goes on to sync. The folder is always read back from the state files, so a run with
// --folder and a later one without it take the same path. FolderSync works inside changeDiary on
// the diary being saved, and its new state is stored after that save. The two reports it fills are
// added together for the summary and the exit status.
int runSync(const Invocation &call)
{
    if (!call.words().isEmpty())
        return call.usageError(
            QCoreApplication::translate("cli", "unexpected argument %1").arg(call.words().first()));
    const bool off = call.parser.isSet(offOption());
    // One sets the folder and the other forgets it, so the pair is refused before either setting
    // is touched.
    if (off && call.parser.isSet(folderOption()))
        return call.usageError(
            QCoreApplication::translate("cli", "--folder and --off do not go together"));

    const QString stateFolder = calendar::FileFolders::standard().state;
    const syncfolder::StateFiles files(stateFolder, call.dataFile);
    if (off) {
        // An empty name stands for no folder, which is what the test of folder() further down
        // looks for.
        if (const platform::Outcome set = files.setFolder({}); !set)
            return call.fail(set.reason());
        call.console.out() << QCoreApplication::translate(
            "cli", "The diary has no sync folder now.")
                           << '\n';
        return kSuccess;
    }
    if (call.parser.isSet(folderOption())) {
        // The path is stored for later runs, which may start in another directory, as cron's do; a
        // relative one would then point elsewhere.
        const QString chosen = QDir(call.parser.value(folderOption())).absolutePath();
        // A folder that exists already counts as made.
        if (!QDir().mkpath(chosen))
            return call.fail(
                QCoreApplication::translate("cli", "the folder %1 cannot be made").arg(chosen));
        // The folder and the server it is paired with hold the notes in plain text.
        if (QFile file(call.dataFile);
            file.open(QIODevice::ReadOnly) && crypto::looksEncrypted(file.read(64))) {
            // Consent can only be given by a person at the terminal, so a run from a script stops
            // here, before the folder is stored.
            if (!call.console.inputIsTerminal())
                return call.fail(QCoreApplication::translate("cli",
                    "the diary is encrypted, but the sync folder would hold its notes in plain "
                    "text: run this on a terminal to agree"));
            call.console.errorText(QCoreApplication::translate("cli",
                "The diary is encrypted, but the sync folder and the server it is paired with "
                "hold its notes in plain text.\n"));
            call.console.out() << QCoreApplication::translate("cli", "Sync in plain text? [y/N] ");
            // The question has no line end, so it is flushed to be seen before the program waits
            // for the answer.
            call.console.out().flush();
            // Any answer that isYes does not accept ends the run with the folder setting as it
            // was; only the directory itself may have been made.
            if (!isYes(call.console.readLine()))
                return kFailure;
        }
        if (const platform::Outcome set = files.setFolder(chosen); !set)
            return call.fail(set.reason());
    }
    const QString folder = files.folder();
    if (folder.isEmpty())
        return call.fail(QCoreApplication::translate(
            "cli", "the diary has no sync folder; set one with --folder DIR"));
    // Only --folder makes the directory. A stored one that is gone, say on a disk not mounted,
    // ends the run before anything is compared with it.
    if (!QDir(folder).exists())
        return call.fail(
            QCoreApplication::translate("cli", "the sync folder %1 does not exist").arg(folder));

    // Declared before the sync that uses it, and so destroyed after it.
    const std::unique_ptr<syncfolder::ItemFormat> format
        = syncfolder::makeDiaryFormat(stateFolder, call.dataFile);
    // The state loaded is that of this folder, and store() below is given the same folder.
    syncfolder::FolderSync sync(folder, *format, files.load(folder));
    // Filled inside the change function; both stay empty if that function is never run.
    syncfolder::SyncReport in, out;
    QStringList warnings;
    // In, then out, then the data file saved; the state is kept only once the file holds what
    // came in, so that a failed save has it come in again at the next sync.
    const platform::Outcome saved = changeDiary(
        call.dataFile,
        [&](calendar::Calendar &diary) {
            in = sync.syncIn(diary);
            out = sync.syncOut(diary);
        },
        warnings, &call.passphrases);
    // Warnings and the errors of single items are told before the outcome of the save is looked
    // at, so they are not lost when the save fails.
    for (const QString &warning : warnings)
        call.console.error(warning);
    for (const QString &error : in.errors + out.errors)
        call.console.error(error);
    if (!saved)
        return call.fail(saved.reason());
    // The diary is already saved here, so a failure now concerns the sync state alone.
    if (const platform::Outcome kept = files.store(folder, sync.state()); !kept)
        return call.fail(QCoreApplication::translate("cli", "the sync state cannot be kept: %1")
                             .arg(kept.reason()));

    // The outward pass can report days that came in too. A day in both reports is counted once:
    // 2024-03-01 in each gives "In: 1 day".
    QStringList days;
    for (const QDate day : in.daysIn + out.daysIn)
        days << day.toString(Qt::ISODate);
    days.removeDuplicates();
    QTextStream &text = call.console.out();
    text << (days.size() == 1
            ? QCoreApplication::translate("cli", "In: 1 day changed on another device")
            : QCoreApplication::translate("cli", "In: %1 days changed on another device")
                  .arg(days.size()));
    if (!days.isEmpty())
        text << " (" << days.join(QStringLiteral(", ")) << ')';
    if (in.toDoIn + out.toDoIn > 0)
        text << QCoreApplication::translate("cli", ", To Do items: %1").arg(in.toDoIn + out.toDoIn);
    if (in.keptBoth + out.keptBoth > 0)
        text << QCoreApplication::translate("cli", "; changed here too, kept both texts: %1")
                    .arg(in.keptBoth + out.keptBoth);
    const QString written = out.written == 1
        ? QCoreApplication::translate("cli", "Out: 1 file written, %1 removed").arg(out.removed)
        : QCoreApplication::translate("cli", "Out: %1 files written, %2 removed")
              .arg(out.written)
              .arg(out.removed);
    text << '\n' << written << '\n';
    // Errors of single items do not hold back the save or the summary, but the exit status tells a
    // script that the sync was not complete.
    return in.errors.isEmpty() && out.errors.isEmpty() ? kSuccess : kFailure;
}

} // namespace cli
