// The export and import commands.
#include "exchange/exchangecommands.h"

#include "exchange/exportfile.h"
#include "exchange/importquestion.h"
#include "platform/plaintextbox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <limits>
#include <memory>

namespace exchange {

namespace {

// How long the import plans before it shows its progress.
constexpr int kShowProgressAfter = 500;

// The texts of this file, in the translation context of the exchange.
struct Exchange
{
    // Gives the struct a static tr() without making it a QObject. Translations are looked up under
    // the name in the macro, so changing it would leave these texts untranslated.
    Q_DECLARE_TR_FUNCTIONS(exchange)
};

QString exportTitle()
{
    return Exchange::tr("Export");
}

QString importTitle()
{
    return Exchange::tr("Import");
}

// Markdown gives "md", anything else "ics". The suggested file name and the save dialog's default
// suffix both come from here, so they agree.
QString suffix(ExportFormat format)
{
    return format == ExportFormat::Markdown ? QStringLiteral("md") : QStringLiteral("ics");
}

QString nameFilter(ExportFormat format)
{
    return format == ExportFormat::Markdown ? Exchange::tr("Markdown files (*.md)")
                                            : Exchange::tr("iCalendar files (*.ics)");
}

QString markdownTitle(const ExportChoice &choice, QDate selected)
{
    const QString name = QStringLiteral("Dendra Calendar");
    return choice.range == RangeKind::AllDays
        ? name
        : name + QStringLiteral(", ") + rangeTitle(choice.range, selected);
}

// The import planned on a thread of its own, so that the program's events go on meanwhile:
// the recovery file is written, a signal ends the program. Until the progress dialog shows,
// half a second in, the user's input waits, as the window must not change under the plan.
ImportResult planWithProgress(QWidget *parent, const QString &fileName, const QByteArray &text,
    const notes::NoteTable &notes, const QString &toDo)
{
    // The worker writes done and total and reads cancelled, while the window's thread reads the
    // first two and writes the last, hence the atomics. They are declared before the worker, so
    // they outlive it.
    std::atomic<qint64> done = 0;
    std::atomic<qint64> total = 1;
    std::atomic<bool> cancelled = false;
    ImportOptions options;
    options.progress = [&](qint64 d, qint64 t) {
        done = d;
        total = std::max<qint64>(t, 1);
        return !cancelled;
    };
    // Not atomic: the worker writes it, and this thread touches it only after wait() has returned.
    ImportResult result;
    const notes::NoteTable table = notes; // the texts are shared, not copied
    std::unique_ptr<QThread> worker(
        QThread::create([&] { result = planImport(text, table, toDo, options); }));

    QProgressDialog progress(
        Exchange::tr("Reading %1...").arg(fileName), Exchange::tr("Cancel"), 0, 1000, parent);
    progress.setObjectName(QStringLiteral("importProgress"));
    progress.setWindowTitle(importTitle());
    progress.setWindowModality(Qt::WindowModal);
    // Otherwise the dialog would reset and hide itself as soon as the value reached the maximum,
    // though the worker may still be running.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumDuration(std::numeric_limits<int>::max()); // shown below, not by guess
    QObject::connect(&progress, &QProgressDialog::canceled, [&] { cancelled = true; });
    QTimer tick;
    // Polled, since widgets may be touched only from the window's thread and the worker merely
    // stores its numbers. It stores them one after the other, so a tick can fall between the two;
    // taking the minimum keeps the value from passing the total.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (progress.wasCanceled())
            cancelled = true;
        progress.setMaximum(int(total));
        progress.setValue(int(std::min(done.load(), total.load())));
    });

    QEventLoop loop;
    bool finished = false;
    // With the loop as context this runs as a queued call on the window's thread, so finished
    // changes only while events are handled there and needs no atomic.
    QObject::connect(worker.get(), &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    bool timeToShow = false;
    QTimer::singleShot(kShowProgressAfter, &loop, [&] {
        timeToShow = true;
        loop.quit();
    });
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished && timeToShow) {
        progress.show();
        tick.start(100);
        // Cancel does not quit this loop: it makes the progress callback return false, and the
        // loop goes on until the thread finishes.
        loop.exec();
    }
    // Left early, as the program ends: the plan is given up.
    if (!finished)
        cancelled = true;
    // Needed on every path: the worker uses locals of this function by reference, and a QThread
    // destroyed while it runs ends the program.
    worker->wait();
    progress.reset();
    // wait() does not set finished, so a loop left early counts as stopped even if the plan was
    // completed meanwhile.
    if (!finished)
        result.stopped = true;
    return result;
}

} // namespace

QString defaultExportFileName(ExportFormat format)
{
    return QStringLiteral("Dendra Calendar.") + suffix(format);
}

QString startFolder(const ExchangeSession &session)
{
    if (!session.lastFolder.isEmpty())
        return session.lastFolder;
    // The place a desktop names for documents may not have been made yet.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

platform::Outcome writeExport(const QString &path, const ExportChoice &choice,
    const notes::NoteTable &notes, const QString &toDo, QDate selected, const QString &calendarId,
    const QDateTime &stamp)
{
    // The range and the title are both worked out from the same selected day, clamped the same
    // way, so the title names the days written.
    return writeExportFile(path, choice.format, dayRange(choice.range, selected),
        choice.includeToDo, markdownTitle(choice, selected), notes, toDo, calendarId, stamp);
}

void runExport(QWidget *parent, const notes::NoteTable &notes, const QString &toDo, QDate selected,
    const DiaryIdentity &identity, ExchangeSession &session)
{
    ExportDialog dialog(parent, session.lastChoice, selected);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ExportChoice choice = dialog.choice();
    // Kept before the file is chosen, so cancelling the next dialog does not lose the choice.
    session.lastChoice = choice;

    QFileDialog save(parent, exportTitle(),
        QDir(startFolder(session)).filePath(defaultExportFileName(choice.format)),
        nameFilter(choice.format));
    save.setObjectName(QStringLiteral("exportFile"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setFileMode(QFileDialog::AnyFile);
    save.setDefaultSuffix(suffix(choice.format));
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return;
    const QString path = save.selectedFiles().constFirst();
    session.lastFolder = QFileInfo(path).absolutePath();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The identity is asked for an id only for iCalendar; a Markdown export passes an empty one,
    // which its branch of the writer does not use.
    const QString calendarId
        = choice.format == ExportFormat::ICalendar ? identity.idForExport() : QString();
    const platform::Outcome written = writeExport(
        path, choice, notes, toDo, selected, calendarId, QDateTime::currentDateTimeUtc());
    // Undoes the one override above, before a message box could show under the wait cursor.
    QApplication::restoreOverrideCursor();
    // One arg call fills both places at once; chained calls would take a "%2" in the path for the
    // place of the reason.
    if (!written)
        platform::plainTextBox(QMessageBox::Warning, parent, exportTitle(),
            Exchange::tr("%1 could not be written: %2")
                .arg(QDir::toNativeSeparators(path), written.reason()));
}

bool runImport(QWidget *parent, const notes::NoteTable &notes, const QString &toDo,
    const DiaryIdentity &identity, ExchangeSession &session,
    const std::function<void(const ImportPlan &, const QString &path)> &apply)
{
    QFileDialog open(parent, importTitle(), startFolder(session),
        Exchange::tr("iCalendar files (*.ics *.ical *.ifb *.icalendar);;All files (*)"));
    open.setObjectName(QStringLiteral("importFile"));
    open.setAcceptMode(QFileDialog::AcceptOpen);
    open.setFileMode(QFileDialog::ExistingFile);
    if (open.exec() != QDialog::Accepted || open.selectedFiles().isEmpty())
        return false;
    const QString path = open.selectedFiles().constFirst();
    session.lastFolder = QFileInfo(path).absolutePath();
    const QString shownPath = QDir::toNativeSeparators(path);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::plainTextBox(QMessageBox::Warning, parent, importTitle(),
            Exchange::tr("%1 could not be read: %2").arg(shownPath, file.errorString()));
        return false;
    }
    const QByteArray text = file.readAll();

    const ImportResult result
        = planWithProgress(parent, QFileInfo(path).fileName(), text, notes, toDo);
    // Cancelled by the user or cut short as the program ends: no message in either case.
    if (result.stopped)
        return false;
    if (!result.ok()) {
        platform::plainTextBox(QMessageBox::Warning, parent, importTitle(),
            Exchange::tr("%1 cannot be imported; nothing was changed.\n\n%2")
                .arg(shownPath, refusalText(result)));
        return false;
    }
    // Nothing new was found, yet the file may still give the diary its identity. The result is
    // false because apply was not called.
    if (result.plan.isEmpty()) {
        identity.adopt(result.diaryId);
        platform::plainTextBox(
            QMessageBox::Information, parent, importTitle(), importQuestion(result.plan));
        return false;
    }
    QMessageBox ask(QMessageBox::Question, importTitle(), importQuestion(result.plan),
        QMessageBox::NoButton, parent);
    ask.setObjectName(QStringLiteral("importQuestion"));
    QPushButton *import = ask.addButton(Exchange::tr("&Import"), QMessageBox::AcceptRole);
    import->setObjectName(QStringLiteral("importButton"));
    ask.addButton(QMessageBox::Cancel);
    ask.setDefaultButton(import);
    ask.exec();
    // Cancel, Escape and closing the box all end here, before the identity or the notes are
    // touched.
    if (ask.clickedButton() != import)
        return false;
    identity.adopt(result.diaryId);
    // The plan belongs to the local result, so apply must not keep a reference to it after
    // returning.
    apply(result.plan, path);
    return true;
}

} // namespace exchange
