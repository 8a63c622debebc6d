// SyncFolder: the window's side of the sync folder: Calendar > Sync Folder..., the passes at
// start-up, at every Save, when the window becomes active and when the folder changes, the
// line that tells what came in, and the progress of a first sync of a big diary.
#pragma once

#include "modules/exchangefeature.h"
#include "modules/featuremodule.h"
#include "sync/foldersync.h"
#include "sync/syncstate.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <memory>

class QMainWindow;
class QToolBar;

namespace mainwindow {

class NoticeLine;

class SyncFolder : public QObject
{
    Q_OBJECT
public:
    // The folder setting and state of the diary at `dataFile`, kept in `stateFolder`; the
    // folder's files come from the exchange module, loaded once the diary has a folder.
    SyncFolder(QMainWindow &window, calendar::Calendar &calendar, const QString &dataFile,
        const QString &stateFolder, modules::LazyFeature<modules::ExchangeFeature> &exchange,
        QObject *parent = nullptr);
    ~SyncFolder() override;

    // Empty while the diary has none.
    const QString &folder() const { return m_folder; }

    // Start-up, once the file is read: what changed in the folder comes in; at the first start
    // with the folder, the diary goes out to it.
    void start();
    // After a Save that worked: what changed here goes out.
    void saved();
    // Calendar > Sync Folder...: another folder, or none.
    void choose();
    // The diary's folder from now on (empty: none), synced at once as at start-up.
    void setFolder(const QString &folder);

public slots:
    // What changed in the folder since the last sync, into the calendar.
    void syncIn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open();
    void syncOut();
    // The synced texts found in the notes by their hashes, on a thread of its own, so that the
    // first Save after the start need not hash every day.
    void learnSyncedTexts();
    void tell(const syncfolder::SyncReport &report);
    void tellErrors(const syncfolder::SyncReport &report);

    QMainWindow &m_window;
    calendar::Calendar &m_calendar;
    QString m_dataFile;
    QString m_stateFolder;
    modules::LazyFeature<modules::ExchangeFeature> &m_exchange;
    syncfolder::StateFiles m_files;
    QString m_folder;
    // Made only when the diary has a folder: the exchange module, with the iCalendar library, is
    // not loaded otherwise.
    std::unique_ptr<syncfolder::ItemFormat> m_format;
    std::unique_ptr<syncfolder::FolderSync> m_sync;
    bool m_stateKept = false; // the state read was one kept by an earlier sync
    QFileSystemWatcher m_watcher;
    QTimer m_debounce;
    QToolBar *m_bar = nullptr;
    NoticeLine *m_line = nullptr;
    bool m_errorsTold = false;
    std::unique_ptr<QThread> m_learning;
    syncfolder::FolderSync::SyncedTexts m_learned; // written by m_learning until it finished
    int m_generation = 0; // of m_sync, counted at each folder opened
};

} // namespace mainwindow
