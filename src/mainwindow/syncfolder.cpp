// The sync folder in the window: the folder chosen, the passes wired to the window's moments.
#include "syncfolder.h"

#include "noticeline.h"
#include "platform/plaintextbox.h"
#include "recovery/folders.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolBar>

namespace mainwindow {

namespace {

// Changes in the folder come in bursts (a sync tool writes file after file): one pass after
// the last of them.
constexpr int kDebounceMs = 400;
// A first sync of fewer days is over before a dialog would show.
constexpr int kShowProgressAfterMs = 400;

} // namespace

// Keeps the calendar in step with a folder in both directions. start() or a newly chosen folder
// leads to open(), which makes the FolderSync, takes the folder's changes in and, with no kept
// state, writes the diary out. After that syncIn() runs when the watched folder settles or the
// window becomes active, and saved() writes out. A null m_sync means no syncing, and both passes
// then return at once. What came in is told in the notice bar, errors of a pass in a message box
// at most once in a run.
SyncFolder::SyncFolder(QMainWindow &window, calendar::Calendar &calendar, const QString &dataFile,
    const QString &stateFolder, modules::LazyFeature<modules::ExchangeFeature> &exchange,
    QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_calendar(calendar)
    , m_dataFile(dataFile)
    , m_stateFolder(stateFolder)
    , m_exchange(exchange)
    , m_files(stateFolder, dataFile)
{
    // A change starts the timer afresh: files written at 0, 300 and 600 ms bring one pass at about
    // 1000 ms.
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &SyncFolder::syncIn);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_debounce,
        qOverload<>(&QTimer::start));

    m_line = new NoticeLine(QString(), &m_window);
    m_line->setObjectName(QStringLiteral("syncNotice"));
    m_bar = new QToolBar(&m_window);
    m_bar->setObjectName(QStringLiteral("syncNoticeBar"));
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->toggleViewAction()->setVisible(false);
    m_bar->addWidget(m_line);
    QAction *dismiss = m_bar->addAction(tr("Dismiss"));
    dismiss->setObjectName(QStringLiteral("syncNoticeDismiss"));
    connect(dismiss, &QAction::triggered, m_bar, &QWidget::hide);
    m_window.addToolBar(Qt::TopToolBarArea, m_bar);
    m_bar->hide();
    m_window.installEventFilter(this);
}

SyncFolder::~SyncFolder()
{
    // The thread writes into m_learned, and Qt aborts when a running QThread is destroyed, so it
    // has to end before the members go.
    if (m_learning)
        m_learning->wait();
}

void SyncFolder::start()
{
    m_folder = m_files.folder();
    if (!m_folder.isEmpty())
        open();
}

void SyncFolder::open()
{
    if (!m_format) {
        modules::ExchangeFeature *exchange = m_exchange.get(&m_window);
        if (!exchange)
            return; // the user was told why
        // The diary's id, as its exports have it: kept beside the recovery files.
        m_format = exchange->syncFormat({m_stateFolder, recovery::pathHash(m_dataFile, 16)});
    }
    syncfolder::SyncState state;
    QFile kept(m_files.statePath(m_folder));
    // False also for a state file that is there but cannot be read: the folder then counts as new,
    // and the whole diary is written out.
    m_stateKept = kept.open(QIODevice::ReadOnly) && syncfolder::readState(kept.readAll(), state);
    m_sync = std::make_unique<syncfolder::FolderSync>(m_folder, *m_format, std::move(state));
    // A learning thread begun for an earlier FolderSync carries the earlier number: texts learned
    // under 1 are not handed to the sync numbered 2.
    ++m_generation;
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    if (!QFileInfo(m_folder).isDir() || !m_watcher.addPath(m_folder)) {
        // Perhaps not mounted: tried again when the window becomes active, told once.
        m_errorsTold = true;
        platform::plainTextBox(QMessageBox::Warning, &m_window, tr("Sync Folder"),
            tr("The sync folder \"%1\" cannot be opened; the diary is not kept in step with it "
               "until it can.")
                .arg(QDir::toNativeSeparators(m_folder)));
        return;
    }
    // In before out: what goes out below is the calendar with the folder's changes already in it.
    syncIn();
    // The first start with this folder: the whole diary goes out.
    if (!m_stateKept)
        syncOut();
    learnSyncedTexts();
}

void SyncFolder::learnSyncedTexts()
{
    std::map<QDate, QByteArray> hashes = m_sync->syncedHashes();
    if (hashes.empty())
        return;
    // Both threads would write m_learned, and reset() destroys the old one, which must not be
    // running then.
    if (m_learning)
        m_learning->wait();
    // The notes' texts are shared with the calendar, not copied.
    m_learning.reset(
        QThread::create([this, notes = m_calendar.notes(), hashes = std::move(hashes)] {
            m_learned = syncfolder::FolderSync::syncedTexts(notes, hashes);
        }));
    // Naming this object as the context brings the handler to its thread, so the sync is not
    // touched from the worker. m_sync is null if syncing was turned off meanwhile.
    connect(m_learning.get(), &QThread::finished, this, [this, generation = m_generation] {
        if (m_sync && generation == m_generation)
            m_sync->takeSyncedTexts(m_learned);
        m_learned.clear();
    });
    m_learning->start();
}

void SyncFolder::syncIn()
{
    if (!m_sync)
        return;
    if (m_watcher.directories().isEmpty() && QFileInfo(m_folder).isDir())
        m_watcher.addPath(m_folder); // there again (mounted) after a start without it
    const syncfolder::SyncReport report = m_sync->syncIn(m_calendar);
    tell(report);
    tellErrors(report);
}

void SyncFolder::saved()
{
    // Hidden first: syncOut() may show the bar with a new notice, which hiding afterwards would
    // lose.
    m_bar->hide();
    syncOut();
}

void SyncFolder::syncOut()
{
    if (!m_sync)
        return;
    QProgressDialog progress(
        tr("Writing the diary to the sync folder..."), tr("Cancel"), 0, 1000, &m_window);
    progress.setObjectName(QStringLiteral("syncProgress"));
    progress.setWindowTitle(tr("Sync Folder"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kShowProgressAfterMs);
    // Otherwise the dialog would reset itself on reaching its maximum, perhaps before the pass has
    // returned; reset() below ends it.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const syncfolder::SyncReport report
        = m_sync->syncOut(m_calendar, [&progress](int done, int total) {
              // The pass's own total replaces the 1000 set above. setValue() on a modal dialog
              // handles pending events, which is how a click on Cancel is noticed.
              progress.setMaximum(total);
              progress.setValue(done);
              return !progress.wasCanceled();
          });
    progress.reset();
    // While no state has been kept, a failed store leaves m_stateKept false, so the next pass out
    // tries again even if nothing changed.
    if (report.stateChanged || !m_stateKept) {
        if (const platform::Outcome stored = m_files.store(m_folder, m_sync->state()); stored) {
            m_stateKept = true;
        } else {
            m_line->setText(tr("The sync state could not be kept: %1.").arg(stored.reason()));
            m_bar->show();
        }
    }
    tell(report);
    tellErrors(report);
}

void SyncFolder::tell(const syncfolder::SyncReport &report)
{
    const int days = int(report.daysIn.size());
    if (days == 0 && report.toDoIn == 0)
        return;
    QString text;
    if (days == 1)
        text = report.toDoIn ? tr("1 day and the To Do list changed on another device")
                             : tr("1 day changed on another device");
    else if (days > 1)
        text = report.toDoIn
            ? tr("%n days and the To Do list changed on another device", nullptr, days)
            : tr("%n days changed on another device", nullptr, days);
    else
        text = tr("The To Do list changed on another device");
    // With 3 days, the To Do list and keptBoth at 1, the English line reads: 3 days and the To Do
    // list changed on another device; 1 of them also here, which kept both texts.
    if (report.keptBoth > 0)
        text += tr("; %n of them also here, which kept both texts", nullptr, report.keptBoth);
    m_line->setText(text + u'.');
    m_bar->show();
}

void SyncFolder::tellErrors(const syncfolder::SyncReport &report)
{
    // Once in a run: a folder that cannot be written would ask at every pass.
    if (report.errors.isEmpty() || m_errorsTold)
        return;
    // Set before the box opens: its event loop lets the timer's passes run, and another failing
    // one would put a second box over the first.
    m_errorsTold = true;
    platform::plainTextBox(QMessageBox::Warning, &m_window, tr("Sync Folder"),
        tr("Some files of the sync folder \"%1\" could not be read or written:\n\n%2")
            .arg(QDir::toNativeSeparators(m_folder), report.errors.mid(0, 10).join(u'\n')));
}

void SyncFolder::choose()
{
    if (!m_folder.isEmpty()) {
        QMessageBox box(QMessageBox::Question, tr("Sync Folder"),
            tr("The diary is kept in step with the folder \"%1\".")
                .arg(QDir::toNativeSeparators(m_folder)),
            QMessageBox::Cancel, &m_window);
        box.setTextFormat(Qt::PlainText);
        QPushButton *another = box.addButton(tr("&Another Folder..."), QMessageBox::AcceptRole);
        QPushButton *off = box.addButton(tr("Turn &Off"), QMessageBox::DestructiveRole);
        box.exec();
        if (box.clickedButton() == off) {
            setFolder({});
            return;
        }
        if (box.clickedButton() != another)
            return;
    }
    const QString chosen = QFileDialog::getExistingDirectory(
        &m_window, tr("Sync Folder"), m_folder.isEmpty() ? QDir::homePath() : m_folder);
    if (!chosen.isEmpty())
        setFolder(chosen);
}

void SyncFolder::setFolder(const QString &folder)
{
    // Stored first: on failure the folder in use goes on being synced as before.
    if (const platform::Outcome set = m_files.setFolder(folder); !set) {
        platform::plainTextBox(QMessageBox::Warning, &m_window, tr("Sync Folder"),
            tr("The sync folder could not be kept: %1.").arg(set.reason()));
        return;
    }
    m_folder = folder;
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    // With an empty folder this is what turns syncing off: a pass still due from the timer finds
    // no sync.
    m_sync.reset();
    if (!m_folder.isEmpty())
        open();
}

bool SyncFolder::eventFilter(QObject *watched, QEvent *event)
{
    // ActivationChange comes when the window stops being active as well; only becoming active
    // brings a pass.
    if (watched == &m_window && event->type() == QEvent::ActivationChange
        && m_window.isActiveWindow())
        syncIn();
    return QObject::eventFilter(watched, event);
}

} // namespace mainwindow
