// SafeKeeping: the start-up questions, the messages of the recovery file, the line for a file
// changed elsewhere and the end by a signal.
#include "safekeeping.h"

#include "folderopener.h"
#include "noticeline.h"
#include "platform/clock.h"
#include "platform/plaintextbox.h"
#include "recovery/terminationsignals.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <cstdio>

namespace mainwindow {

namespace {

QString programName()
{
    return SafeKeeping::tr("Dendra Calendar");
}

QString recoverTitle()
{
    return SafeKeeping::tr("Recover Unsaved Changes");
}
// When the lock is taken after start-up: once the window has been drawn.
constexpr std::chrono::milliseconds kLockDelay{300};

QString timeText(const QDateTime &time)
{
    //: A date and time format of QLocale: "September 22, 2002 3:05 PM"
    return QLocale().toString(time, SafeKeeping::tr("MMMM d, yyyy h:mm AP"));
}

} // namespace

SafeKeeping::SafeKeeping(QMainWindow &window, calendar::CalendarFile &file, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_file(file)
    , m_calendar(file.calendar())
    , m_passwords(window, file)
    , m_idleLock(window, file, m_passwords)
    , m_signals(std::make_unique<recovery::TerminationSignals>())
{
    connect(&m_file, &calendar::CalendarFile::changedOnDisk, this, &SafeKeeping::onChangedOnDisk);
    connect(&m_file, &calendar::CalendarFile::refusedCopyOnDisk, this,
        [this] { showChangedElsewhere(true); });
    // Said once in a run, in the window: typing goes on whatever the recovery file does.
    connect(
        &m_file, &calendar::CalendarFile::recoveryWriteFailed, this, [this](const QString &error) {
            std::fprintf(stderr, "dendra-calendar: the recovery file could not be written: %s\n",
                qPrintable(error));
            tellRecoveryTrouble(tr("The recovery file could not be written: %1\n\nUntil it can be, "
                                   "changes not yet saved are lost if the program does not end "
                                   "properly.")
                                    .arg(error));
        });
    connect(&m_file, &calendar::CalendarFile::recoveryMoved, this,
        [this](const QString &path, const QString &reason) {
            tellRecoveryTrouble(
                tr("The recovery file could not be written in its place: %1\n\nIt is "
                   "written to \"%2\" instead.")
                    .arg(reason, QDir::toNativeSeparators(path)));
        });
    connect(&m_file, &calendar::CalendarFile::saveFinished, this, &SafeKeeping::onSaveFinished);
    connect(&m_file, &calendar::CalendarFile::backupFailed, this, &SafeKeeping::tellBackupFailure);
    connect(
        m_signals.get(), &recovery::TerminationSignals::received, this, &SafeKeeping::endBySignal);
    // A reload is no change: it emits none of these. (The file service follows them too.)
    connect(&m_calendar, &calendar::Calendar::noteChanged, this, &SafeKeeping::changed);
    connect(&m_calendar, &calendar::Calendar::notesChanged, this, &SafeKeeping::changed);
    connect(&m_calendar, &calendar::Calendar::toDoChanged, this, &SafeKeeping::changed);

    // The window keeps its width: the line wraps at the window's edge rather than widen it.
    m_changedElsewhereLine = new NoticeLine(
        tr("The data file was changed elsewhere. The changes are merged at the next Save."));
    m_changedElsewhereLine->setObjectName(QStringLiteral("changedElsewhereLine"));
    m_changedElsewhereLine->setContentsMargins(6, 2, 6, 2);
    m_changedElsewhereBar = new QToolBar(&m_window);
    m_changedElsewhereBar->setObjectName(QStringLiteral("changedElsewhereBar"));
    m_changedElsewhereBar->setMovable(false);
    m_changedElsewhereBar->setFloatable(false);
    m_changedElsewhereBar->toggleViewAction()->setVisible(false);
    m_changedElsewhereBar->addWidget(m_changedElsewhereLine);
    m_window.addToolBar(Qt::TopToolBarArea, m_changedElsewhereBar);
    m_changedElsewhereBar->hide();

    // The window becoming active is the moment a file changed while the program was in the
    // background shows.
    m_window.installEventFilter(this);
}

SafeKeeping::~SafeKeeping() = default;

bool SafeKeeping::lockOrAsk()
{
    // Taking the lock waits for the disk (the lock file is synced), some milliseconds or more:
    // when there is no lock file to ask about, it is taken once the window is up. Should a
    // copy started at the same moment have taken it first, the question comes then.
    if (!recovery::DataFileLock::lockFileExists(m_file.dataFile())) {
        QTimer::singleShot(kLockDelay, this, [this] {
            if (!takeLock())
                QCoreApplication::exit(0);
        });
        return true;
    }
    return takeLock();
}

bool SafeKeeping::takeLock()
{
    const recovery::LockStatus status = m_file.lock();
    // With the lock, no other copy is saving: a new file of a save beside the data file is
    // what a save killed before its end left.
    if (status == recovery::LockStatus::Locked)
        m_file.removeUnfinishedSaves();
    if (status != recovery::LockStatus::HeldElsewhere)
        return true; // locked, or no lock can be made there: neither stops the program
    const recovery::LockHolder holder = m_file.lockHolder();
    const QString question = holder.known
        ? tr("This data file is already open in Dendra Calendar (process %1 on %2). "
             "Open it anyway?")
              .arg(holder.pid)
              .arg(holder.host)
        : tr("This data file is locked by a program whose lock file names no process. Open it "
             "anyway?");
    const auto answer = platform::plainTextBox(QMessageBox::Question, &m_window, programName(),
        question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes || m_ending)
        return false;
    // The recovery file by the data file's name is the other copy's: this one keeps its own.
    m_file.useRecoveryFileOfThisProcess();
    return true;
}

bool SafeKeeping::load()
{
    if (const platform::Outcome read = m_file.load(); !read && m_file.needsPassphrase()) {
        if (!m_passwords.openAtStartUp())
            return false;
    } else if (!read) {
        platform::plainTextBox(QMessageBox::Warning, &m_window, programName(),
            tr("The data file \"%1\" could not be read: %2.\n\n"
               "The calendar starts empty. Saving will ask before it replaces that file.")
                .arg(m_file.dataFile(), read.reason()));
        return true;
    }
    if (const qsizetype days = m_calendar.notes().keptDayCount(); days > 0) {
        platform::plainTextBox(QMessageBox::Information, &m_window, programName(),
            days == 1 ? tr("The data file holds one day that the calendar cannot show: a date "
                           "before 1988 or after 2038, or a date line that is no date. It is "
                           "kept in the file as it is, and every Save writes it back.")
                      : tr("The data file holds %1 days that the calendar cannot show: dates "
                           "before 1988 or after 2038, or date lines that are no date. They are "
                           "kept in the file as they are, and every Save writes them back.")
                            .arg(QLocale().toString(days)));
    }
    return true;
}

void SafeKeeping::fileRead()
{
    m_file.rememberAsRead();
    m_fileRead = true;
    offerRecovery();
}

void SafeKeeping::offerRecovery()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QList<recovery::RecoveredFile> files = m_file.readRecovery(now);
    if (files.isEmpty())
        return;
    // Each file taken in is merged into what is shown, against the notes read: two copies'
    // files both keep their typing, and a cut file adds only the days it holds.
    const notes::NoteTable read = m_calendar.notes();
    const QString readToDo = m_calendar.toDo();
    notes::NoteTable shown = read;
    QString toDo = readToDo;
    std::optional<std::array<std::optional<double>, 4>> geometry;
    QStringList taken;
    bool ownKept = false;
    for (const recovery::RecoveredFile &file : files) {
        const QString shownPath = QDir::toNativeSeparators(file.path);
        if (file.status == recovery::RecoveryStatus::Unreadable) {
            platform::plainTextBox(QMessageBox::Warning, &m_window, recoverTitle(),
                tr("The recovery file \"%1\" could not be read: %2\n\nIt is kept as it is.")
                    .arg(shownPath, file.error));
            ownKept = ownKept || file.path == m_file.recoveryPath();
            continue;
        }
        QString question;
        if (file.complete)
            question = tr("Dendra Calendar was not closed properly. Recover the changes made "
                          "until %1?");
        else if (file.days == 1)
            question = tr("Dendra Calendar was not closed properly, and the recovery file of %1 "
                          "is partly written: recover the one day it holds?");
        else
            question = tr("Dendra Calendar was not closed properly, and the recovery file of %1 "
                          "is partly written: recover the %n days it holds?",
                nullptr, file.days);
        question = question.arg(timeText(file.written));
        const auto answer = platform::plainTextBox(QMessageBox::Question, &m_window, recoverTitle(),
            question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (m_ending)
            return; // a question cut short by a signal: the files are offered again next time
        if (answer != QMessageBox::Yes) {
            if (!m_file.declineRecovery(file, now)) {
                platform::plainTextBox(QMessageBox::Warning, &m_window, recoverTitle(),
                    tr("The recovery file \"%1\" could not be moved aside; it is offered "
                       "again at the next start.")
                        .arg(shownPath));
            }
            continue;
        }
        recovery::MergeResult merged
            = recovery::takeInRecovered({read, readToDo}, {shown, toDo}, file);
        shown = std::move(merged.notes);
        toDo = std::move(merged.toDo);
        if (!geometry && file.complete)
            geometry = file.header.geometry;
        taken << file.path;
    }
    // A file kept at the own name is not written over: the changes go under another name.
    if (ownKept)
        m_file.useRecoveryFileOfThisProcess();
    if (taken.isEmpty())
        return;
    // Shown as unsaved changes: the data file stays as it is until the next Save.
    m_calendar.reload(std::move(shown), toDo, true);
    if (geometry)
        m_calendar.restoreGeometry(*geometry);
    m_file.tookInRecovery(taken, now);
}

void SafeKeeping::tellRecoveryTrouble(const QString &text)
{
    if (m_recoveryTroubleTold || m_ending)
        return;
    m_recoveryTroubleTold = true;
    platform::plainTextBox(QMessageBox::Warning, &m_window, programName(), text);
}

void SafeKeeping::changed()
{
    if (!m_fileRead)
        return;
    m_sessionAnswered = false; // the session's end was called off: the next close asks again
}

void SafeKeeping::discardChanges()
{
    // A question cut short by a signal is no No: the recovery file just written stays.
    if (!m_ending)
        m_file.discardChanges();
}

void SafeKeeping::showChangedElsewhere(bool refusedCopy)
{
    m_changedElsewhereLine->setText(refusedCopy
            ? tr("The data file was emptied or replaced elsewhere by a file that is not a "
                 "calendar. The next Save asks before it replaces that file.")
            : tr("The data file was changed elsewhere. The changes are merged at the next "
                 "Save."));
    m_changedElsewhereBar->show();
}

void SafeKeeping::onChangedOnDisk()
{
    // Nothing unsaved: the file service read the file again (the grid keeps its selected
    // day), or told refusedCopyOnDisk. Else the copy is read in the background, and
    // refusedCopyOnDisk follows if it is no calendar.
    if (m_file.hasUnsavedChanges())
        showChangedElsewhere(false);
}

bool SafeKeeping::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::ActivationChange
        && m_window.isActiveWindow())
        m_file.checkNow();
    return QObject::eventFilter(watched, event);
}

void SafeKeeping::endBySignal(int signalNumber)
{
    m_ending = true;
    const platform::Outcome written = m_file.writeRecoveryNow();
    if (!written) {
        std::fprintf(stderr,
            "dendra-calendar: signal %d: the recovery file could not be "
            "written: %s\n",
            signalNumber, qPrintable(written.reason()));
    }
    // Every event loop ends, a question's too, and with them the program; during start-up
    // the main loop is not running yet, and ends as soon as it is.
    QCoreApplication::exit(0);
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

void SafeKeeping::openBackupsFolder()
{
    const QString folder = m_file.folders().backups;
    QDir().mkpath(folder);
    openFolder(&m_window, folder, programName(),
        tr("No program opened the backups folder. It is here:\n\n%1"));
}

} // namespace mainwindow
