// Calendar: the document's changes and its modified flag.
#include "calendar.h"

namespace calendar {

// Each change here first alters the held data, then the unsaved state where it touches that, and
// last emits its own signal, so a slot on that signal already sees the new content and
// isModified().
Calendar::Calendar(QObject *parent)
    : QObject(parent)
{ }

// Compares isModified() before and after: with m_edited already true, a second keystroke emits
// nothing.
template<typename Change> void Calendar::updateModified(Change change)
{
    const bool was = isModified();
    change();
    if (isModified() != was)
        emit modifiedChanged(isModified());
}

void Calendar::setNote(QDate day, const QString &text)
{
    if (!notes::holdsDay(day) || m_notes.note(day) == text)
        return;
    m_notes.setNote(day, text);
    updateModified([this] { m_edited = true; });
    emit noteChanged(day);
}

void Calendar::setToDo(const QString &text)
{
    if (m_toDo == text)
        return;
    m_toDo = text;
    updateModified([this] { m_edited = true; });
    emit toDoChanged();
}

void Calendar::changeCells(const std::function<void(notes::NoteTable &)> &change)
{
    // m_edited stays untouched, so an undo back to the saved state can clear the modified flag
    // through setCommandsSaved(true).
    change(m_notes);
    emit notesChanged();
}

void Calendar::setToDoByCommand(const QString &text)
{
    if (m_toDo == text)
        return;
    m_toDo = text;
    emit toDoChanged();
}

void Calendar::reload(notes::NoteTable notes, const QString &toDo, bool modified)
{
    m_notes = std::move(notes);
    m_toDo = toDo;
    // m_commandsSaved is kept: with `modified` false, isModified() stays true while that is false.
    updateModified([&] { m_edited = modified; });
    emit reloaded();
}

void Calendar::restoreGeometry(const std::array<std::optional<double>, 4> &geometry)
{
    m_restoredGeometry = geometry;
    emit geometryRestored();
}

void Calendar::setCommandsSaved(bool saved)
{
    updateModified([&] { m_commandsSaved = saved; });
}

void Calendar::markSaved()
{
    updateModified([this] {
        m_edited = false;
        m_commandsSaved = true;
    });
}

void Calendar::markEdited()
{
    updateModified([this] { m_edited = true; });
}

} // namespace calendar
