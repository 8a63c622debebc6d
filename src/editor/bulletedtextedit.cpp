// BulletedTextEdit: plain text in CR LF form over QTextEdit, disc bullets for the selected
// paragraphs, the bullet indent and a change signal that fires only when the text changes.
#include "bulletedtextedit.h"

#include "platform/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextList>
#include <algorithm>
#include <utility>

namespace editor {
namespace {

bool isBulleted(const QTextBlock &block)
{
    const QTextList *list = block.textList();
    return list && list->format().style() == QTextListFormat::ListDisc;
}

// The paragraphs that the cursor's selection touches, or the cursor's own paragraph.
QList<QTextBlock> touchedBlocks(const QTextCursor &cursor)
{
    const QTextDocument *doc = cursor.document();
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    QList<QTextBlock> blocks;
    for (QTextBlock b = doc->findBlock(cursor.selectionStart()); b.isValid(); b = b.next()) {
        blocks.append(b);
        if (b == last)
            break;
    }
    return blocks;
}

// Any line break form becomes the document's own paragraph break.
QString normalisedBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// QTextList::remove moves the list's indent into the paragraph; a paragraph without a bullet
// starts at the left edge again.
void leaveList(const QTextBlock &block)
{
    QTextList *list = block.textList();
    if (!list)
        return;
    list->remove(block);
    QTextBlockFormat format = block.blockFormat();
    format.setIndent(0);
    QTextCursor(block).setBlockFormat(format);
}

// A disc list that keeps no count of its paragraphs. Qt's lists mark every item for a new
// layout whenever one joins or leaves, for the numbers of numbered lists: over the paragraphs
// of a note that grows with the square of their number (30,000 paragraphs took half a
// minute to show). Discs carry no number, and the paragraph that joins or leaves is laid out
// again by its own change.
class DiscList : public QTextList
{
public:
    using QTextList::QTextList;

protected:
    void blockInserted(const QTextBlock &) override { }
    void blockRemoved(const QTextBlock &) override { }
    void blockFormatChanged(const QTextBlock &) override { }
};

class BulletedDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QTextObject *createObject(const QTextFormat &format) override
    {
        if (format.isListFormat())
            return new DiscList(this);
        return QTextDocument::createObject(format);
    }
};

} // namespace

BulletedTextEdit::BulletedTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setDocument(new BulletedDocument(this));
    // As QTextEdit sets up its own document: no layout until the editor is shown and knows
    // its width, and text measured on the viewport.
    document()->setPageSize(QSizeF(0, 0));
    document()->documentLayout()->setPaintDevice(viewport());
    setAcceptRichText(false);
    setFont(platform::arialFont(8.5));
    // Until the owner sets an indent, report the one that bullets are drawn with.
    m_bulletIndent = qRound(document()->indentWidth());
    // textChanged also fires for format-only edits such as applying bullets; those must not
    // reach the owner, whose change handler applies bullets itself.
    connect(this, &QTextEdit::textChanged, this, &BulletedTextEdit::emitIfTextChanged);
    connect(document(), &QTextDocument::contentsChange, this,
        [this](int position, int, int added) { wrapAnywhereForLongInsertion(position, added); });
    connectLayoutWatch();
}

namespace {

// The paragraph and line separators of a text in order, each found with indexOf, which scans
// many characters at a time.
class BreakFinder
{
public:
    explicit BreakFinder(const QString &text)
        : m_text(text)
        , m_paragraph(text.indexOf(QChar::ParagraphSeparator))
        , m_line(text.indexOf(QChar::LineSeparator))
    { }

    // The position of the next separator, -1 when there is none.
    qsizetype next()
    {
        if (m_paragraph < 0 && m_line < 0)
            return -1;
        const qsizetype at = m_line < 0 || (m_paragraph >= 0 && m_paragraph < m_line)
            ? std::exchange(m_paragraph, m_text.indexOf(QChar::ParagraphSeparator, m_paragraph + 1))
            : std::exchange(m_line, m_text.indexOf(QChar::LineSeparator, m_line + 1));
        return at;
    }

private:
    const QString &m_text;
    qsizetype m_paragraph;
    qsizetype m_line;
};

} // namespace

QString BulletedTextEdit::storedText() const
{
    // toPlainText() would turn non-breaking spaces into blanks; the raw text keeps them. Frame
    // markers cannot occur: nothing inserts frames or tables. This runs at every keystroke, so
    // the breaks are widened with the text between them copied whole, instead of by
    // QString::replace or character by character, both many times slower on a long note.
    const QString raw = document()->toRawText();
    qsizetype breaks = 0;
    for (BreakFinder find(raw); find.next() >= 0;)
        ++breaks;
    if (breaks == 0)
        return raw;
    QString text(raw.size() + breaks, Qt::Uninitialized);
    QChar *out = text.data();
    qsizetype from = 0;
    BreakFinder find(raw);
    for (qsizetype at = find.next(); at >= 0; at = find.next()) {
        out = std::copy(raw.cbegin() + from, raw.cbegin() + at, out);
        *out++ = QLatin1Char('\r');
        *out++ = QLatin1Char('\n');
        from = at + 1;
    }
    std::copy(raw.cbegin() + from, raw.cend(), out);
    return text;
}

namespace {

// Wrapping at word boundaries with a fall-back to anywhere costs Qt time that grows with the
// square of the longest unbroken run in a paragraph (100,000 letters without a blank took
// seconds, a million minutes); past this many such a paragraph wraps anywhere, in linear time.
constexpr qsizetype kLongestRunForWordWrap = 1000;

bool hasLongUnbrokenRun(QStringView text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestRunForWordWrap)
            return true;
    }
    return false;
}

} // namespace

void BulletedTextEdit::setWrapAnywhere(bool anywhere)
{
    const QTextOption::WrapMode mode
        = anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

void BulletedTextEdit::fitWrapMode(QStringView text)
{
    setWrapAnywhere(hasLongUnbrokenRun(text));
}

void BulletedTextEdit::wrapAnywhereIfLongRun(QStringView text)
{
    if (hasLongUnbrokenRun(text))
        setWrapAnywhere(true);
}

void BulletedTextEdit::wrapAnywhereForLongInsertion(int position, int added)
{
    // Undo, redo and drops insert text that no handler of ours sees first. The document lays
    // an insertion out right after this signal; a long run must not meet word wrap there.
    if (m_pasting || added <= kLongestRunForWordWrap || wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    QTextCursor inserted(document());
    inserted.setPosition(position);
    inserted.setPosition(
        std::min(position + added, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    if (hasLongUnbrokenRun(inserted.selectedText()))
        setWrapAnywhere(true);
}

void BulletedTextEdit::setStoredText(const QString &text)
{
    endPasteLayout(CursorAfterPaste::LeaveWhereItIs);
    const QTextBlock first = document()->begin();
    const bool bullets = isBulleted(first);
    const QTextListFormat listFormat = bullets ? first.textList()->format() : QTextListFormat();

    m_settingText = true;
    const QString plain = normalisedBreaks(text);
    // Changing the wrap mode lays out again what the editor holds at that moment: wrapping
    // anywhere starts before a long run comes in, and word wrap comes back only once the
    // long run has gone, or leaving such a note would take time growing with its square.
    const bool anywhere = hasLongUnbrokenRun(plain);
    if (anywhere)
        setWrapAnywhere(true);
    if (bullets) {
        // The text goes into a first paragraph that has its bullet already, so that every
        // paragraph takes it as it is made. The bullets belong to the loaded text and are no
        // step the user could undo. Inserted into a document of no page size, the text is
        // not laid out; setting the size back lays the whole document out in steps from the
        // top, as setPlainText does, instead of all of it before the editor shows anything.
        // The editor's own cursor stays at the start: carried to the end by the insertion,
        // moving it back would lay out all the text at once to repaint it there. Its anchor
        // goes along with the insertion all the same, so the cursor is put back at the start
        // while nothing is laid out: the selection it seemed to have is no area to repaint.
        setPlainText(QString());
        QTextCursor stays = textCursor();
        stays.setKeepPositionOnInsert(true);
        setTextCursor(stays);
        const QSizeF pageSize = document()->pageSize();
        document()->setPageSize(QSizeF(0, 0));
        document()->setUndoRedoEnabled(false);
        QTextCursor cursor(document());
        cursor.createList(listFormat);
        cursor.insertText(plain);
        // Where setPlainText leaves it.
        setTextCursor(QTextCursor(document()));
        document()->setPageSize(pageSize);
        document()->setUndoRedoEnabled(true);
    } else {
        setPlainText(plain);
    }
    if (!anywhere)
        setWrapAnywhere(false);
    m_settingText = false;
    // Always one signal, also for the same text again: the owner relies on it to format a
    // text that the program has set.
    m_lastText = storedText();
    emit storedTextChanged();
}

BulletedTextEdit::BulletState BulletedTextEdit::selectionBullets() const
{
    int on = 0;
    const QList<QTextBlock> blocks = touchedBlocks(textCursor());
    for (const QTextBlock &b : blocks)
        on += isBulleted(b) ? 1 : 0;
    if (on == 0)
        return BulletState::Off;
    return on == blocks.size() ? BulletState::On : BulletState::Mixed;
}

void BulletedTextEdit::setSelectionBulleted(bool on)
{
    QTextCursor cursor = textCursor();
    const QList<QTextBlock> blocks = touchedBlocks(cursor);
    // Part of the edit that led here, so that one undo takes back the text and its bullets.
    // Before any edit, the bullets belong to the text as it came, as with setStoredText, and
    // are no step to undo.
    QTextDocument &doc = *document();
    const bool firstFormat = !doc.isUndoAvailable() && !doc.isRedoAvailable();
    if (firstFormat)
        doc.setUndoRedoEnabled(false);
    cursor.joinPreviousEditBlock();
    if (on) {
        // Join the list already on the selection, or the one just above, to keep one list.
        QTextList *list = nullptr;
        for (const QTextBlock &b : blocks) {
            if (isBulleted(b)) {
                list = b.textList();
                break;
            }
        }
        if (!list && isBulleted(blocks.first().previous()))
            list = blocks.first().previous().textList();
        if (!list) {
            QTextListFormat format;
            format.setStyle(QTextListFormat::ListDisc);
            format.setIndent(1);
            QTextCursor first(blocks.first());
            list = first.createList(format);
        }
        for (const QTextBlock &b : blocks) {
            if (b.textList() == list)
                continue;
            leaveList(b);
            list->add(b);
        }
    } else {
        for (const QTextBlock &b : blocks)
            leaveList(b);
    }
    cursor.endEditBlock();
    if (firstFormat)
        doc.setUndoRedoEnabled(true);
}

void BulletedTextEdit::setBulletIndent(int pixels)
{
    m_bulletIndent = pixels;
    // Lists indent by levels of the document's indent width; ours are one level deep.
    document()->setIndentWidth(pixels);
}

void BulletedTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    QTextCursor cursor = textCursor();
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & Qt::ControlModifier);
    // QTextEdit's Backspace at the start of a list item only takes the bullet away, a change
    // that no text shows and that the owner reverts at the next keystroke: here it deletes the
    // paragraph break instead, like any other Backspace.
    const bool backspaceAtBullet = event->key() == Qt::Key_Backspace
        && !(event->modifiers() & ~Qt::ShiftModifier) && !cursor.hasSelection()
        && cursor.atBlockStart() && cursor.currentList();
    if (enter) {
        // Shift+Enter would make a soft line break that the stored text cannot tell from a
        // paragraph break, and Enter on an empty list item would end the list: both start a
        // new paragraph with the current one's format, bullet included.
        cursor.insertBlock();
    } else if (backspaceAtBullet) {
        if (cursor.block().previous().isValid())
            cursor.deletePreviousChar();
    } else {
        QTextEdit::keyPressEvent(event);
        return;
    }
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
}

void BulletedTextEdit::emitIfTextChanged()
{
    if (m_settingText)
        return;
    QString now = storedText();
    if (now == m_lastText)
        return;
    fitWrapMode(now);
    m_lastText = std::move(now);
    emit storedTextChanged();
}

} // namespace editor
