// Calendar: the open diary as a document, the one owner of what the data file holds (the
// notes, the To Do list, the window's stored geometry) and of the one flag of unsaved changes.
#pragma once

#include "notes/datafile.h"
#include "notes/notetable.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace calendar {

class Calendar : public QObject
{
    Q_OBJECT
public:
    explicit Calendar(QObject *parent = nullptr);

    const notes::NoteTable &notes() const { return m_notes; }
    const QString &note(QDate day) const { return m_notes.note(day); }
    const QString &toDo() const { return m_toDo; }

    // The window's place and size as Save writes them; none for a window that stores none
    // (minimized, maximized). Not a change to save: the window moves without asking.
    const std::optional<notes::WindowGeometry> &geometry() const { return m_geometry; }
    void setGeometry(const std::optional<notes::WindowGeometry> &geometry)
    {
        m_geometry = geometry;
    }
    // The geometry lines of the file last read or recovered, for the window to take on.
    const std::array<std::optional<double>, 4> &restoredGeometry() const
    {
        return m_restoredGeometry;
    }

    // True while anything differs from the data file as last read or saved: typing, and the
    // commands on the undo stack away from its saved state.
    bool isModified() const { return m_edited || !m_commandsSaved; }

public slots:
    // Typing: the day's note, or the To Do list, changed by hand. A text equal to the one held
    // changes nothing.
    void setNote(QDate day, const QString &text);
    void setToDo(const QString &text);

    // A change of many cells at once (an annual event, an import, their undo and redo), made
    // by `change` on the notes and told by one notesChanged(). Whether it is unsaved follows
    // the undo stack (setCommandsSaved).
    void changeCells(const std::function<void(notes::NoteTable &)> &change);
    // The same for the To Do list.
    void setToDoByCommand(const QString &text);

    // Everything replaced at once: the file read or read again, a merge, a recovery. Emits
    // reloaded(); `modified` says whether the new state still waits for a Save.
    void reload(notes::NoteTable notes, const QString &toDo, bool modified);
    // Geometry lines read with a file or a recovery: geometryRestored() tells the window.
    void restoreGeometry(const std::array<std::optional<double>, 4> &geometry);

    // The undo stack is at the state last saved (true) or away from it.
    void setCommandsSaved(bool saved);
    // Save wrote the calendar as it is now.
    void markSaved();
    // Something to save besides the notes (the file's passphrase set or removed): the
    // calendar waits for a Save.
    void markEdited();

signals:
    void noteChanged(QDate day);
    // Many days at once.
    void notesChanged();
    void toDoChanged();
    void modifiedChanged(bool modified);
    void reloaded();
    void geometryRestored();

private:
    // Runs `change`, then tells modifiedChanged() if isModified() turned.
    template<typename Change> void updateModified(Change change);

    notes::NoteTable m_notes;
    QString m_toDo;
    std::optional<notes::WindowGeometry> m_geometry;
    std::array<std::optional<double>, 4> m_restoredGeometry;
    // Changed by hand (or reloaded unsaved) since the last Save.
    bool m_edited = false;
    bool m_commandsSaved = true;
};

} // namespace calendar
