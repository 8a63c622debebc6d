// What the window asks of the exchange module: the Calendar menu's Export and Import, and the
// files of the sync folder.
#pragma once

#include "notes/notetable.h"
#include "sync/itemformat.h"

#include <QDate>
#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

class QWidget;

namespace modules {

// Where the diary's identity in its exports is kept: in `folder`, under `key`, the hash of
// the data file's full path.
struct DiaryKey
{
    QString folder;
    QString key;
};

// An import as a change of the notes and the To Do text, made when it is called (while the
// `apply` below runs); the window makes it one command to undo.
using ImportChange = std::function<void(notes::NoteTable &notes, QString &toDo)>;

// The module keeps the last export choice and folder while the program runs.
class ExchangeFeature
{
public:
    virtual ~ExchangeFeature() = default;

    // "Export...": the Export dialog, then the file's name, then the file.
    virtual void runExport(QWidget *parent, const notes::NoteTable &notes, const QString &toDo,
        QDate selected, const DiaryKey &diary)
        = 0;
    // "Import...": the file's name, the file read, the question with the counts, then `apply`
    // with the change and the file's path. False when nothing was applied.
    virtual bool runImport(QWidget *parent, const notes::NoteTable &notes, const QString &toDo,
        const DiaryKey &diary,
        const std::function<void(const ImportChange &change, const QString &path)> &apply)
        = 0;
    // The files of the diary's sync folder (iCalendar, as the export writes and the import
    // reads them), named with the diary's id.
    virtual std::unique_ptr<syncfolder::ItemFormat> syncFormat(const DiaryKey &diary) = 0;
};

} // namespace modules

#define DENDRA_EXCHANGE_FEATURE_IID "org.example.dendra.calendar.ExchangeFeature/2"
Q_DECLARE_INTERFACE(modules::ExchangeFeature, DENDRA_EXCHANGE_FEATURE_IID)
