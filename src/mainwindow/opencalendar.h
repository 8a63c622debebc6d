// OpenCalendar: the data file that the main window's calendar is read from and saved to, with
// the questions and messages of loading, saving and closing.
#pragma once

#include "notes/datafile.h"
#include "notes/notetable.h"
#include "recovery/changecheck.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace mainwindow {

class OpenCalendar
{
    Q_DECLARE_TR_FUNCTIONS(mainwindow::OpenCalendar)
public:
    explicit OpenCalendar(QString dataFilePath);

    const QString &dataFilePath() const { return m_dataFilePath; }
    // Reads the data file into `notes`, passed empty; the header when a file was read. A missing
    // file gives an empty calendar silently. A file that exists but cannot be read is reported
    // over `window`, and the first save asks before it replaces that file.
    std::optional<notes::DataFileHeader> load(QWidget *window, notes::NoteTable &notes);
    // The file as load() found it, to tell a change made elsewhere since: its size and time,
    // and its bytes, which the first call hands over (empty when none were read).
    const recovery::FileStamp &loadedStamp() const { return m_loadedStamp; }
    QByteArray takeLoadedBytes() { return std::exchange(m_loadedBytes, {}); }

    // Writes the data file with `write` while `window` waits. False when nothing was written:
    // the user kept a file that was unreadable at start-up, or the save failed and the user
    // was told over `window`. `before`, when given, runs once the window takes input again and
    // before the result is told, for what happened first (a backup that failed); it returns
    // false when the result is not to be told here, the caller asking its own question.
    bool save(QWidget *window, const std::function<notes::SaveResult()> &write,
        const std::function<bool()> &before = {});

    // The closing question, "Save Changes"; true when the answer is Yes.
    static bool askToSaveChanges(QWidget *window);

private:
    QString m_dataFilePath;
    // Set when the data file existed but could not be read: the first save asks before it
    // replaces that file.
    bool m_askBeforeReplacing = false;
    QString m_unreadableReason;
    recovery::FileStamp m_loadedStamp;
    QByteArray m_loadedBytes;
};

} // namespace mainwindow
