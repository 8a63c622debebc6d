// BulletedTextEdit: a QTextEdit seen as plain text with CR LF paragraph breaks (the form the
// note table stores), with bullets for the selection, their indent and a change signal.
#pragma once

#include "editor/layoutsteps.h"

#include <QCursor>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace editor {

class BulletedTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    enum class BulletState { Off, On, Mixed };

    explicit BulletedTextEdit(QWidget *parent = nullptr);

    // The plain text, paragraphs separated by CR LF; no formatting.
    QString storedText() const;
    // Replaces the whole text (CR LF, LF or CR breaks); every paragraph of the new text keeps
    // the bullet format of the editor's first paragraph, so a text set by the program reads as
    // a bulleted list when bullets are on. Clears the undo history. Emits storedTextChanged()
    // once, also when the text is the same as before.
    void setStoredText(const QString &text);

    // Bullets of the paragraphs touched by the selection (or the cursor's paragraph).
    BulletState selectionBullets() const;
    void setSelectionBulleted(bool on);

    // Indent of bulleted paragraphs, in pixels.
    int bulletIndent() const { return m_bulletIndent; }
    void setBulletIndent(int pixels);

signals:
    // Every change of the text: typing, paste, deletion, undo, text set by the program; never
    // for a change of formatting alone, such as bullets.
    void storedTextChanged();

protected:
    // Pasted or dropped data is inserted as its plain text, or as the text of its HTML where
    // it offers only that. A long paste returns once its text is in; its layout then goes on
    // in steps while the editor answers, and the cursor moves after the pasted text when the
    // layout reaches it, or at once when a key is pressed.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    // Enter and Shift+Enter both start a new paragraph with the current paragraph's bullet;
    // Backspace at the start of a bulleted paragraph joins it to the one before.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void emitIfTextChanged();
    void setWrapAnywhere(bool anywhere);
    void fitWrapMode(QStringView text);
    // Switches to wrapping anywhere, never back, for a text with a long unbroken run.
    void wrapAnywhereIfLongRun(QStringView text);
    void wrapAnywhereForLongInsertion(int position, int added);

    // The watch on Qt's layout, which places the cursor after a long paste once the paste is
    // laid out and lays out the rest of a text where Qt stops (bulletedtextedit_paste.cpp).
    enum class CursorAfterPaste { Place, PlaceKeepingView, LeaveWhereItIs };
    void connectLayoutWatch();
    void waitForPasteLayout(const QTextCursor &afterPaste);
    // Watches Qt lay the text out and takes the steps itself where Qt stops.
    void watchLayout();
    void layOutNextStep();
    void endPasteLayout(CursorAfterPaste cursor);
    // Placed after the pasted text, in view unless the user has scrolled meanwhile.
    CursorAfterPaste placeAfterPaste() const;
    bool pasteBeingLaidOut() const { return !m_cursorAfterPaste.isNull(); }

    int m_bulletIndent = 0;
    QString m_lastText;
    bool m_settingText = false;
    bool m_pasting = false;
    QTextCursor m_cursorAfterPaste;
    QTimer m_layoutSteps;
    int m_layoutFrontierSeen = -1;
    LayoutSteps m_ownLayoutSteps;
    bool m_pasteViewMoved = false;
    int m_cursorWidthBeforePaste = 1;
    QCursor m_pointerBeforePaste;
};

} // namespace editor
