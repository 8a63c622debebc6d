// BulletedTextEdit: a QTextEdit seen as plain text with CR LF paragraph breaks (the form the
// note table stores), with bullets for the selection, their indent and a change signal.
#pragma once

#include <QTextEdit>

namespace platform {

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
    // Pasted or dropped data is inserted as its plain text.
    void insertFromMimeData(const QMimeData *source) override;
    // Enter and Shift+Enter both start a new paragraph with the current paragraph's bullet;
    // Backspace at the start of a bulleted paragraph joins it to the one before.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void emitIfTextChanged();
    void fitWrapMode(QStringView text);

    int m_bulletIndent = 0;
    QString m_lastText;
    bool m_settingText = false;
};

} // namespace platform
