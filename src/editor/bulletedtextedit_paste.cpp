// BulletedTextEdit: pasted and dropped text, and the cursor after a long paste. Qt lays out
// all the text up to the cursor before it can show the cursor after the pasted text: for
// 10 MB that is most of two seconds in which the program would not answer. The text goes in at
// once and Qt lays it out in its own steps from the top, as it does a long note that is shown,
// the editor answering in between; the cursor is placed after the pasted text when the layout
// has reached it. Whatever needs the cursor sooner (a key, a click, a new text) ends the wait.
// The same watch on the layout lays out the rest of any long text where an edit has made Qt
// stop laying it out.
#include "bulletedtextedit.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <algorithm>
#include <utility>

namespace editor {
namespace {

// A paste of more characters is laid out in steps: at about 170 ns a character, laying out
// this many at once keeps within a frame.
constexpr qsizetype kPasteLaidOutAtOnce = 100'000;
// How often the editor looks how far Qt's layout has come: a frame, longer than the 10 ms
// between Qt's own steps, so that a look without progress means Qt has stopped.
constexpr int kLayoutWatchMilliseconds = 16;

// The first paragraph that has no layout yet, an invalid block when all have one. The layout
// goes from the top down, so the paragraphs laid out come first.
QTextBlock firstBlockNotLaidOut(const QTextDocument &document)
{
    int laidOut = 0;
    int notYet = document.blockCount();
    while (laidOut < notYet) {
        const int middle = laidOut + (notYet - laidOut) / 2;
        if (document.findBlockByNumber(middle).layout()->lineCount() > 0)
            laidOut = middle + 1;
        else
            notYet = middle;
    }
    return document.findBlockByNumber(laidOut);
}

// The text that a paste or a drop offers: its plain text, else the text of its HTML, which is
// all that some browsers and office programs put on the clipboard.
QString offeredText(const QMimeData &source)
{
    if (source.hasText())
        return source.text();
    return QTextDocumentFragment::fromHtml(source.html()).toPlainText();
}

} // namespace

bool BulletedTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source && (source->hasText() ? !source->text().isEmpty() : source->hasHtml());
}

void BulletedTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !(source->hasText() || source->hasHtml()) || isReadOnly())
        return;
    // A paste still being laid out ends first, so that this one goes in after it.
    endPasteLayout(CursorAfterPaste::Place);
    // Inserted as text into the paragraph at the cursor, so new paragraphs take its bullet.
    // The cursor makes a paragraph of every CR LF, CR, LF and paragraph separator itself; only
    // a line separator would become a soft break that the stored text cannot tell apart.
    QString pasted = offeredText(*source);
    if (pasted.contains(QChar::LineSeparator))
        pasted.replace(QChar::LineSeparator, QLatin1Char('\n'));
    // The wrap mode is fitted to the pasted text before it is laid out, here where the text is
    // at hand rather than read back out of the document.
    wrapAnywhereIfLongRun(pasted);
    QTextCursor cursor = textCursor();
    // A paste longer than the text around it is inserted into a document of no page size and
    // laid out when the size comes back; inserted as it is, the pasted text would be laid out
    // as a changed range and then once more to place the cursor after it. The editor's own
    // cursor keeps its place meanwhile: moved along, it would have all of the text laid out
    // at once to answer where it is now.
    const bool layOutAfter = pasted.size() > document()->characterCount();
    const QSizeF pageSize = document()->pageSize();
    if (layOutAfter) {
        QTextCursor stays = textCursor();
        stays.setKeepPositionOnInsert(true);
        setTextCursor(stays);
        document()->setPageSize(QSizeF(0, 0));
    }
    const int start = cursor.selectionStart();
    m_pasting = true;
    cursor.insertText(pasted);
    m_pasting = false;
    if (!layOutAfter) {
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    // The editor's cursor afresh where the paste began: the kept one's anchor went along with
    // the insertion. Set while nothing is laid out, its old selection costs no layout.
    QTextCursor atStart(document());
    atStart.setPosition(start);
    setTextCursor(atStart);
    document()->setPageSize(pageSize);
    ensureCursorVisible();
    waitForPasteLayout(cursor);
}

void BulletedTextEdit::connectLayoutWatch()
{
    connect(&m_layoutSteps, &QTimer::timeout, this, &BulletedTextEdit::layOutNextStep);
    // Qt stops laying out a long text in the background at the first edit made before it has
    // finished (the rest of the text would stay blank, and the scroll range wrong): after any
    // change the editor watches the layout and takes over when it stops.
    connect(document(), &QTextDocument::contentsChange, this, &BulletedTextEdit::watchLayout);
    // The program or the user put the cursor elsewhere: the view stays with it.
    connect(this, &QTextEdit::cursorPositionChanged, this,
        [this] { endPasteLayout(CursorAfterPaste::LeaveWhereItIs); });
    // The user scrolls meanwhile: the cursor is still placed after the pasted text, but the
    // view stays where the user took it.
    const auto userScrolled = [this] { m_pasteViewMoved = pasteBeingLaidOut(); };
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, userScrolled);
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, userScrolled);
}

void BulletedTextEdit::waitForPasteLayout(const QTextCursor &afterPaste)
{
    const int start = textCursor().position();
    if (afterPaste.position() - start <= kPasteLaidOutAtOnce) {
        setTextCursor(afterPaste);
        ensureCursorVisible();
        return;
    }
    m_cursorAfterPaste = afterPaste;
    m_pasteViewMoved = false;
    // No caret where the cursor is not going to stay; the pointer says the editor is busy
    // but answers.
    m_cursorWidthBeforePaste = cursorWidth();
    setCursorWidth(0);
    m_pointerBeforePaste = viewport()->cursor();
    viewport()->setCursor(Qt::BusyCursor);
    watchLayout();
}

void BulletedTextEdit::watchLayout()
{
    if (m_layoutSteps.isActive())
        return;
    m_layoutFrontierSeen = -1;
    m_ownLayoutSteps = LayoutSteps();
    m_layoutSteps.start(kLayoutWatchMilliseconds);
}

void BulletedTextEdit::layOutNextStep()
{
    QTextDocument &doc = *document();
    // Without a page (an editor not shown yet) nothing is laid out: Qt lays the whole text out
    // when the editor gets its size.
    const QTextBlock frontier = firstBlockNotLaidOut(doc);
    if (pasteBeingLaidOut()
        && (!frontier.isValid() || frontier.position() > m_cursorAfterPaste.position()))
        endPasteLayout(placeAfterPaste());
    if (!frontier.isValid() || doc.pageSize().width() <= 0) {
        m_layoutSteps.stop();
        return;
    }
    if (frontier.position() != m_layoutFrontierSeen) {
        // Qt has laid out more since the last look (or this is the first): it goes on alone.
        m_layoutFrontierSeen = frontier.position();
        m_layoutSteps.setInterval(kLayoutWatchMilliseconds);
        return;
    }
    // Qt has stopped short of the end: the editor lays the rest out, a step at a time.
    const int paragraphsAfter = doc.blockCount() - frontier.blockNumber();
    const int length = int(std::min<qsizetype>(
        m_ownLayoutSteps.nextStep(paragraphsAfter), doc.characterCount() - frontier.position()));
    QElapsedTimer took;
    took.start();
    doc.markContentsDirty(frontier.position(), length);
    m_ownLayoutSteps.stepTook(length, paragraphsAfter, took.nsecsElapsed());
    const QTextBlock reached = firstBlockNotLaidOut(doc);
    if (reached == frontier) {
        m_layoutSteps.stop(); // no progress: nothing to lay out on
        return;
    }
    m_layoutFrontierSeen = reached.isValid() ? reached.position() : -1;
    m_layoutSteps.setInterval(0);
}

BulletedTextEdit::CursorAfterPaste BulletedTextEdit::placeAfterPaste() const
{
    return m_pasteViewMoved ? CursorAfterPaste::PlaceKeepingView : CursorAfterPaste::Place;
}

void BulletedTextEdit::endPasteLayout(CursorAfterPaste place)
{
    if (!pasteBeingLaidOut())
        return;
    const QTextCursor afterPaste = std::exchange(m_cursorAfterPaste, QTextCursor());
    setCursorWidth(m_cursorWidthBeforePaste);
    viewport()->setCursor(m_pointerBeforePaste);
    if (place == CursorAfterPaste::LeaveWhereItIs)
        return;
    QTextCursor cursor(document());
    cursor.setPosition(afterPaste.position());
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();
    setTextCursor(cursor);
    if (place == CursorAfterPaste::Place) {
        ensureCursorVisible();
    } else {
        verticalScrollBar()->setValue(vertical);
        horizontalScrollBar()->setValue(horizontal);
    }
}

bool BulletedTextEdit::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        // Typed text and keys go where the cursor belongs, after the pasted text; the rest of
        // the layout is done at once for that.
        endPasteLayout(placeAfterPaste());
        break;
    default:
        break;
    }
    return QTextEdit::event(event);
}

bool BulletedTextEdit::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click puts the cursor where the pointer is, in the view as it is; the context
        // menu's actions work at the cursor, which belongs after the pasted text.
        endPasteLayout(static_cast<QMouseEvent *>(event)->button() == Qt::RightButton
                ? CursorAfterPaste::PlaceKeepingView
                : CursorAfterPaste::LeaveWhereItIs);
        break;
    case QEvent::Drop:
        // Dropped text goes in where it is dropped.
        endPasteLayout(CursorAfterPaste::LeaveWhereItIs);
        break;
    case QEvent::Wheel:
        m_pasteViewMoved = pasteBeingLaidOut();
        break;
    default:
        break;
    }
    return QTextEdit::viewportEvent(event);
}

} // namespace editor
