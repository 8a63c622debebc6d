// RichTextBox: a QTextEdit seen as plain text with CR LF paragraph breaks, with bullets for
// the selection, a bullet indent in twips, a Tag text and a change signal.
#pragma once

#include <QTextEdit>

namespace platform {

class RichTextBox : public QTextEdit
{
    Q_OBJECT
public:
    enum class BulletState { Off, On, Mixed };

    explicit RichTextBox(QWidget *parent = nullptr);

    // The plain text, paragraphs separated by CR LF; no formatting.
    QString text() const;
    // Replaces the whole text; every paragraph of the new text keeps the bullet format of the
    // editor's first paragraph, so a text set by the program reads as a bulleted list when
    // bullets are on. Emits changed() once.
    void setText(const QString &text);

    // Bullets of the paragraphs touched by the selection (or the cursor's paragraph).
    BulletState selBullet() const;
    void setSelBullet(bool on);

    // Indent of bulleted paragraphs, in twips.
    double bulletIndent() const { return m_bulletIndentTwips; }
    void setBulletIndent(double twips);

    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

signals:
    // Every change of the text: typing, paste, deletion, text set by the program.
    void changed();

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    double m_bulletIndentTwips = 0;
    QString m_tag;
};

} // namespace platform
