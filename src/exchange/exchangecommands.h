// The Calendar menu's "Export..." and "Import..." commands: their dialogs, the file written
// atomically or read, and the messages that say why something failed.
#pragma once

#include "exchange/diaryidentity.h"
#include "exchange/exportdialog.h"
#include "exchange/icalimport.h"
#include "notes/notetable.h"
#include "platform/outcome.h"

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace exchange {

// What the commands remember while the program runs.
struct ExchangeSession
{
    ExportChoice lastChoice;
    QString lastFolder; // empty until a file was chosen: the user's Documents folder
};

// "Dendra Calendar.ics" or "Dendra Calendar.md".
QString defaultExportFileName(ExportFormat format);

// The folder the file dialogs open in: the last one used, else the user's Documents folder,
// else the home folder when there is no Documents folder.
QString startFolder(const ExchangeSession &session);

// The export of the choice written to path atomically: the old file stays whole on failure,
// and the outcome says why.
platform::Outcome writeExport(const QString &path, const ExportChoice &choice,
    const notes::NoteTable &notes, const QString &toDo, QDate selected, const QString &calendarId,
    const QDateTime &stamp);

// "Export...": the Export dialog, then the file's name, then the file. An iCalendar file
// names the diary by its identity, which its UIDs come from.
void runExport(QWidget *parent, const notes::NoteTable &notes, const QString &toDo, QDate selected,
    const DiaryIdentity &identity, ExchangeSession &session);

// "Import...": the file's name, the file read with a progress dialog when it takes a while,
// the question with the counts, then `apply` with the plan and the file's path. False when
// nothing was applied. A diary without an identity takes that of the program's own export
// it imports (or finds nothing new in): the same diary, moved or copied.
bool runImport(QWidget *parent, const notes::NoteTable &notes, const QString &toDo,
    const DiaryIdentity &identity, ExchangeSession &session,
    const std::function<void(const ImportPlan &, const QString &path)> &apply);

} // namespace exchange
