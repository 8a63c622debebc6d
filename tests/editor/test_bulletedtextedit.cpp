// BulletedTextEdit: CR LF text, bullets of the selection, the bullet indent and the change signal.
#include "editor/bulletedtextedit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using editor::BulletedTextEdit;
using State = BulletedTextEdit::BulletState;

namespace {

bool isBulleted(const QTextBlock &b)
{
    return b.textList() && b.textList()->format().style() == QTextListFormat::ListDisc;
}

// Every paragraph in a disc list, and all in the same one.
bool allInOneBulletList(const BulletedTextEdit &box)
{
    const QTextList *list = box.document()->begin().textList();
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        if (!isBulleted(b) || b.textList() != list)
            return false;
    }
    return true;
}

bool noneBulleted(const BulletedTextEdit &box)
{
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        if (b.textList())
            return false;
    }
    return true;
}

// Selects from the start of paragraph `from` to the end of paragraph `to`.
void selectParagraphs(BulletedTextEdit &box, int from, int to)
{
    QTextCursor c(box.document()->findBlockByNumber(from));
    const QTextBlock last = box.document()->findBlockByNumber(to);
    c.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    box.setTextCursor(c);
}

void bulletsOn(BulletedTextEdit &box)
{
    box.setSelectionBulleted(true);
    box.setBulletIndent(10);
}

} // namespace

TEST(BulletedTextEdit, TextUsesCrLfWithBulletsOnOrOff)
{
    struct Case
    {
        QString in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"one", "one"},
        {"one\r\ntwo", "one\r\ntwo"},
        {"one\ntwo\nthree", "one\r\ntwo\r\nthree"},
        {"one\rtwo", "one\r\ntwo"},
        {"one\r\n", "one\r\n"},
        {"one\r\n\r\n\r\ntwo", "one\r\n\r\n\r\ntwo"},
        {"\r\n", "\r\n"},
        {QString::fromUtf8("a\u00a0b \u00e9"), QString::fromUtf8("a\u00a0b \u00e9")},
        {QString::fromUtf8("soft\u2028break"), "soft\r\nbreak"},
    };
    for (const bool bullets : {false, true}) {
        BulletedTextEdit box;
        if (bullets)
            bulletsOn(box);
        for (const Case &c : cases) {
            box.setStoredText(c.in);
            EXPECT_EQ(box.storedText(), c.out) << c.in.toStdString() << " bullets " << bullets;
            EXPECT_EQ(box.document()->blockCount(), c.out.count("\r\n") + 1);
        }
    }
}

TEST(BulletedTextEdit, TextWidensSoftAndParagraphBreaksInTheirOrder)
{
    // A soft line break inserted into the document itself, as no typing or setText makes it.
    BulletedTextEdit box;
    QTextCursor(box.document())
        .insertText(QString::fromUtf8("one\u2028two\nthree\u2028four\u2028\nfive\n"));
    EXPECT_EQ(box.storedText(), "one\r\ntwo\r\nthree\r\nfour\r\n\r\nfive\r\n");
}

TEST(BulletedTextEdit, SelectionBulletsAreOnOffOrMixedOverTheSelection)
{
    BulletedTextEdit box;
    box.setStoredText("one\ntwo\nthree");
    EXPECT_EQ(box.selectionBullets(), State::Off);

    selectParagraphs(box, 1, 1);
    box.setSelectionBulleted(true);
    EXPECT_EQ(box.selectionBullets(), State::On);

    struct Case
    {
        int from, to;
        State expected;
    };
    const Case cases[] = {
        {0, 0, State::Off},
        {1, 1, State::On},
        {2, 2, State::Off},
        {0, 1, State::Mixed},
        {1, 2, State::Mixed},
        {0, 2, State::Mixed},
    };
    for (const Case &c : cases) {
        selectParagraphs(box, c.from, c.to);
        EXPECT_EQ(box.selectionBullets(), c.expected) << c.from << "-" << c.to;
    }
    // A bare cursor counts its own paragraph.
    box.setTextCursor(QTextCursor(box.document()->findBlockByNumber(1)));
    EXPECT_EQ(box.selectionBullets(), State::On);

    selectParagraphs(box, 0, 2);
    box.setSelectionBulleted(true);
    EXPECT_EQ(box.selectionBullets(), State::On);
    EXPECT_TRUE(allInOneBulletList(box));

    selectParagraphs(box, 1, 2);
    box.setSelectionBulleted(false);
    selectParagraphs(box, 0, 2);
    EXPECT_EQ(box.selectionBullets(), State::Mixed);
    const QTextBlock second = box.document()->findBlockByNumber(1);
    EXPECT_EQ(second.textList(), nullptr);
    EXPECT_EQ(second.blockFormat().indent(), 0) << "an unbulleted paragraph starts at the edge";
    EXPECT_EQ(box.storedText(), "one\r\ntwo\r\nthree");
}

TEST(BulletedTextEdit, SetTextBulletsEveryParagraphWhenBulletsAreOn)
{
    BulletedTextEdit on;
    bulletsOn(on);
    on.setStoredText("first\r\nsecond\r\n\r\nfourth");
    EXPECT_EQ(on.document()->blockCount(), 4);
    EXPECT_TRUE(allInOneBulletList(on));
    on.selectAll();
    EXPECT_EQ(on.selectionBullets(), State::On);
    // The loaded bullets are no step that undo could take back.
    on.undo();
    EXPECT_TRUE(allInOneBulletList(on));

    BulletedTextEdit off;
    off.setStoredText("first\r\nsecond");
    EXPECT_TRUE(noneBulleted(off));
}

TEST(BulletedTextEdit, EnterStartsANewBulletedParagraph)
{
    BulletedTextEdit box;
    bulletsOn(box);
    QTest::keyClicks(&box, "first");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "second");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Return); // on the empty bulleted paragraph
    QTest::keyClicks(&box, "fourth");
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&box, "fifth");
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);

    EXPECT_EQ(box.storedText(), "first\r\nsecond\r\n\r\nfourth\r\nfifth\r\n");
    EXPECT_EQ(box.document()->blockCount(), 6);
    EXPECT_TRUE(allInOneBulletList(box));

    // Backspace at the start of a bulleted paragraph deletes the break before it, and at the
    // start of the text there is nothing to delete: the bullets stay either way.
    box.setTextCursor(QTextCursor(box.document()->findBlockByNumber(3)));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.storedText(), "first\r\nsecond\r\nfourth\r\nfifth\r\n");
    box.setTextCursor(QTextCursor(box.document()));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.storedText(), "first\r\nsecond\r\nfourth\r\nfifth\r\n");
    EXPECT_TRUE(allInOneBulletList(box));
}

TEST(BulletedTextEdit, StoredTextChangedFiresOncePerTextChangeOnly)
{
    BulletedTextEdit box;
    int count = 0;
    QObject::connect(&box, &BulletedTextEdit::storedTextChanged, [&] { ++count; });

    QTest::keyClicks(&box, "abc");
    EXPECT_EQ(count, 3);

    count = 0;
    auto *mime = new QMimeData;
    mime->setHtml("<b>bold</b> <i>italic</i><ul><li>item</li></ul>");
    mime->setText("bold italic\nitem");
    QApplication::clipboard()->setMimeData(mime);
    box.paste();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(box.storedText(), "abcbold italic\r\nitem");
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Normal);
            EXPECT_FALSE(it.fragment().charFormat().fontItalic());
        }
    }
    EXPECT_TRUE(noneBulleted(box));

    count = 0;
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(box.storedText(), "abcbold italic\r\nite");
    box.undo();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(box.storedText(), "abcbold italic\r\nitem");

    count = 0;
    box.setStoredText("new\nnote");
    EXPECT_EQ(count, 1);
    box.setStoredText("new\r\nnote");
    EXPECT_EQ(count, 2) << "a text set by the program always signals";
    box.undo(); // nothing to undo back into the editor's previous text
    EXPECT_EQ(box.storedText(), "new\r\nnote");

    count = 0;
    box.selectAll();
    box.setSelectionBulleted(true);
    box.setBulletIndent(20);
    box.setSelectionBulleted(false);
    EXPECT_EQ(count, 0) << "formatting alone is no change of the text";
}

TEST(BulletedTextEdit, PasteIntoABulletedParagraphBulletsThePastedParagraphs)
{
    BulletedTextEdit box;
    bulletsOn(box);
    auto *mime = new QMimeData;
    mime->setText("one\r\ntwo\rthree");
    QApplication::clipboard()->setMimeData(mime);
    box.paste();
    EXPECT_EQ(box.storedText(), "one\r\ntwo\r\nthree");
    EXPECT_TRUE(allInOneBulletList(box));
}

// Some browsers and office programs put only HTML on the clipboard or into a drag.
TEST(BulletedTextEdit, DataOfHtmlOnlyGoesInAsItsText)
{
    const QString html
        = QStringLiteral("<p>first <b>bold</b></p><ul><li>item</li></ul>line<br>break");
    const QString text = QStringLiteral("first bold\r\nitem\r\nline\r\nbreak");

    BulletedTextEdit box;
    bulletsOn(box);
    auto *mime = new QMimeData;
    mime->setHtml(html);
    QApplication::clipboard()->setMimeData(mime);
    box.paste();
    EXPECT_EQ(box.storedText(), text);
    EXPECT_TRUE(allInOneBulletList(box));

    BulletedTextEdit target;
    target.resize(200, 100);
    QMimeData dropped;
    dropped.setHtml(html);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(target.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(target.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(target.viewport(), &drop);
    EXPECT_EQ(target.storedText(), text);
}

// The owner's change handler switches bullets on and sets the indent at every change, which
// makes format changes inside the signal: these must not come back as changes.
TEST(BulletedTextEdit, BulletsFromTheChangeHandlerDoNotRecurse)
{
    BulletedTextEdit box;
    int calls = 0, depth = 0, maxDepth = 0;
    QObject::connect(&box, &BulletedTextEdit::storedTextChanged, [&] {
        ++calls;
        maxDepth = std::max(maxDepth, ++depth);
        box.setSelectionBulleted(true);
        box.setBulletIndent(10);
        --depth;
    });

    box.setStoredText("loaded\r\nnote");
    EXPECT_EQ(calls, 1);
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, "ab");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "c");
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(box.storedText(), "loaded\r\nnoteab\r\nc");
    EXPECT_TRUE(allInOneBulletList(box));
}

TEST(BulletedTextEdit, BulletIndentRoundTripsAndIndentsTheText)
{
    BulletedTextEdit box;
    box.resize(400, 200);
    box.show(); // the editor lays its text out only once it is shown
    box.setStoredText("text");
    const auto textX = [&] {
        QApplication::processEvents();
        return box.cursorRect(QTextCursor(box.document())).left();
    };
    const int plainX = textX();
    box.setSelectionBulleted(true);
    for (const int pixels : {10, 22}) {
        box.setBulletIndent(pixels);
        EXPECT_EQ(box.bulletIndent(), pixels);
        EXPECT_EQ(textX() - plainX, pixels) << pixels;
    }
}

TEST(BulletedTextEditWrap, AVeryLongUnbrokenRunWrapsAnywhere)
{
    editor::BulletedTextEdit box;
    const auto defaultMode = box.wordWrapMode();
    EXPECT_EQ(defaultMode, QTextOption::WrapAtWordBoundaryOrAnywhere);

    box.setStoredText(QString(200000, u'x'));
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
    box.show();
    EXPECT_EQ(box.storedText().size(), 200000);

    box.setStoredText(QStringLiteral("ordinary words\r\nand a short line"));
    EXPECT_EQ(box.wordWrapMode(), defaultMode);

    // Typing past the limit switches too; a paste of such a run switches before it is laid out.
    box.setStoredText(QString(1000, u'y'));
    EXPECT_EQ(box.wordWrapMode(), defaultMode);
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, QStringLiteral("yy"));
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
    box.setStoredText(QString());
    QApplication::clipboard()->setText(QString(5000, u'z'));
    box.paste();
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
}

// Laying out a long unbroken run at word boundaries grows with the square of the run, so no
// layout of such a run may happen in that mode: not when a note with one is loaded, not when
// the editor leaves it for another note, not when it comes back.
TEST(BulletedTextEditWrap, AMegabyteRunLoadsLeavesAndReloadsWithoutWordWrap)
{
    BulletedTextEdit box;
    bulletsOn(box);
    box.resize(300, 200);
    box.show();
    const auto defaultMode = box.wordWrapMode();
    qsizetype longestWordWrapped = 0;
    QObject::connect(box.document()->documentLayout(), &QAbstractTextDocumentLayout::update, [&] {
        if (box.wordWrapMode() != QTextOption::WrapAnywhere)
            longestWordWrapped
                = std::max(longestWordWrapped, qsizetype(box.document()->characterCount()));
    });

    const QString run(1'000'000, u'x');
    for (int visit = 0; visit < 2; ++visit) {
        box.setStoredText(run);
        EXPECT_EQ(box.storedText().size(), run.size());
        EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
        box.setStoredText(QStringLiteral("Lunch at noon\r\nthen the dentist"));
        EXPECT_EQ(box.storedText(), QStringLiteral("Lunch at noon\r\nthen the dentist"));
        EXPECT_EQ(box.wordWrapMode(), defaultMode);
        EXPECT_TRUE(allInOneBulletList(box));
    }
    // Typed away and brought back by undo, which no handler sees before the layout.
    box.setStoredText(run);
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("gone"));
    EXPECT_EQ(box.storedText(), QStringLiteral("gone"));
    EXPECT_EQ(box.wordWrapMode(), defaultMode);
    box.undo();
    EXPECT_EQ(box.storedText().size(), run.size());
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
    EXPECT_LT(longestWordWrapped, 1000);
}

// Bullets switched on in an editor that holds no edit yet, as the main window's are at
// start-up, belong to its text as it came: Ctrl+Z has nothing to take back. Later changes go
// with the edit that led to them, and undo takes both back at once.
TEST(BulletedTextEdit, BulletsOnANewEditorAreNoStepToUndo)
{
    BulletedTextEdit box;
    bulletsOn(box);
    EXPECT_FALSE(box.document()->isUndoAvailable());
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.selectionBullets(), State::On);

    QTest::keyClicks(&box, "ab");
    QTest::keyClick(&box, Qt::Key_Return);
    box.setSelectionBulleted(false);
    EXPECT_EQ(box.selectionBullets(), State::Off);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.storedText(), QStringLiteral("ab"));
    EXPECT_EQ(box.selectionBullets(), State::On);
    while (box.document()->isUndoAvailable())
        box.undo();
    EXPECT_EQ(box.storedText(), QString());
    EXPECT_EQ(box.selectionBullets(), State::On);
}

// A note of 100,000 paragraphs shows, bulleted as one list, and reads back unchanged; typing a
// paragraph more and pasting as many again keep the one list.
TEST(BulletedTextEdit, AHundredThousandParagraphsRoundTrip)
{
    BulletedTextEdit box;
    bulletsOn(box);
    box.resize(300, 200);
    box.show();
    QStringList paragraphs;
    for (int i = 0; i < 100'000; ++i)
        paragraphs << QStringLiteral("Line %1").arg(i);
    const QString note = paragraphs.join(QStringLiteral("\r\n"));
    box.setStoredText(note);
    // Shown from the top with the cursor there, the rest laid out in steps afterwards.
    EXPECT_EQ(box.document()->lastBlock().layout()->lineCount(), 0);
    EXPECT_EQ(box.textCursor().position(), 0);
    EXPECT_FALSE(box.textCursor().hasSelection());
    QApplication::processEvents();
    EXPECT_EQ(box.storedText(), note);
    EXPECT_EQ(box.document()->blockCount(), 100'000);
    EXPECT_TRUE(allInOneBulletList(box));

    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_Return);
    QApplication::clipboard()->setText(note);
    box.paste();
    EXPECT_EQ(box.storedText(), note + QStringLiteral("\r\n") + note);
    EXPECT_TRUE(allInOneBulletList(box));
}

// A long paste returns with its text in and is laid out in steps while the editor answers. The
// cursor goes after the pasted text when the layout reaches it, or at once for a key; what the
// user or the program does meanwhile (a click, a scroll, a new note) is not undone by a late
// jump of the cursor or of the view.
TEST(BulletedTextEdit, ALongPasteIsLaidOutInStepsAndTheCursorEndsWhereItBelongs)
{
    QStringList lines;
    for (int i = 0; i < 3'000; ++i)
        lines << QStringLiteral("Line %1 ").arg(i).leftJustified(100, u'.');
    const QString pasted = lines.join(QStringLiteral("\r\n"));
    const int pastedEnd = int(pasted.size() - (lines.size() - 1)); // a break is one character

    struct Case
    {
        const char *meanwhile;
        std::function<void(BulletedTextEdit &)> act;
        QString text;
        int cursor; // -1: after the pasted text
        bool viewAtTop;
    };
    const std::vector<Case> cases = {
        {"nothing", [](BulletedTextEdit &) {}, pasted, -1, false},
        {"typing", [](BulletedTextEdit &box) { QTest::keyClicks(&box, QStringLiteral("!")); },
            pasted + u'!', pastedEnd + 1, false},
        {"a click at the top",
            [](BulletedTextEdit &box) {
                QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(1, 5));
            },
            pasted, 0, true},
        {"a scroll to the top",
            [](BulletedTextEdit &box) {
                box.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
            },
            pasted, -1, true},
        {"a new note", [](BulletedTextEdit &box) { box.setStoredText(QStringLiteral("new")); },
            QStringLiteral("new"), 0, true},
        {"a drop at the top",
            [](BulletedTextEdit &box) {
                QMimeData dropped;
                dropped.setText(QStringLiteral("dropped"));
                const QPoint at(1, 5);
                QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
                QApplication::sendEvent(box.viewport(), &enter);
                QDragMoveEvent move(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
                QApplication::sendEvent(box.viewport(), &move);
                QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
                QApplication::sendEvent(box.viewport(), &drop);
            },
            QStringLiteral("dropped") + pasted, 7, true},
        {"the program placing the cursor",
            [](BulletedTextEdit &box) {
                QTextCursor match(box.document());
                match.setPosition(120);
                box.setTextCursor(match);
            },
            pasted, 120, true},
    };
    for (const Case &c : cases) {
        BulletedTextEdit box;
        bulletsOn(box);
        box.resize(300, 200);
        box.show();
        QApplication::clipboard()->setText(pasted);
        box.paste();
        EXPECT_EQ(box.storedText(), pasted) << c.meanwhile;
        EXPECT_EQ(box.textCursor().position(), 0) << "laid out in steps: " << c.meanwhile;
        c.act(box);
        // Until the whole text is laid out, and a while after.
        const QTextBlock last = box.document()->lastBlock();
        ASSERT_TRUE(QTest::qWaitFor([&] { return last.layout()->lineCount() > 0; })) << c.meanwhile;
        QTest::qWait(50);

        EXPECT_EQ(box.storedText(), c.text) << c.meanwhile;
        const int cursorAt = c.cursor < 0 ? pastedEnd : c.cursor;
        if (c.cursor < 0)
            static_cast<void>(
                QTest::qWaitFor([&] { return box.textCursor().position() == cursorAt; }));
        EXPECT_EQ(box.textCursor().position(), cursorAt) << c.meanwhile;
        EXPECT_FALSE(box.textCursor().hasSelection()) << c.meanwhile;
        EXPECT_EQ(box.verticalScrollBar()->value() == 0, c.viewAtTop) << c.meanwhile;
        if (!c.viewAtTop) {
            EXPECT_TRUE(box.viewport()->rect().contains(box.cursorRect())) << c.meanwhile;
        }
        EXPECT_EQ(box.cursorWidth(), 1) << c.meanwhile;
        EXPECT_EQ(box.viewport()->cursor().shape(), Qt::IBeamCursor) << c.meanwhile;
        // The cursor moves along with what is typed at it.
        QTest::keyClicks(&box, QStringLiteral("ab"));
        EXPECT_EQ(box.textCursor().position(), cursorAt + 2) << c.meanwhile;
        EXPECT_TRUE(allInOneBulletList(box)) << c.meanwhile;
    }
}

// Qt stops laying a long text out in the background at the first edit made before it has
// finished: the editor lays the rest out itself, so that scrolling to the end shows text.
TEST(BulletedTextEdit, ALongNoteTypedIntoWhileBeingLaidOutIsLaidOutToTheEnd)
{
    QStringList lines;
    for (int i = 0; i < 3'000; ++i)
        lines << QStringLiteral("Line %1 ").arg(i).leftJustified(100, u'.');
    for (const bool bullets : {false, true}) {
        BulletedTextEdit box;
        if (bullets)
            bulletsOn(box);
        box.resize(300, 200);
        box.show();
        box.setStoredText(lines.join(QStringLiteral("\r\n")));
        QTest::keyClicks(&box, QStringLiteral("x"));

        const QTextBlock last = box.document()->lastBlock();
        ASSERT_TRUE(QTest::qWaitFor([&] { return last.layout()->lineCount() > 0; }))
            << "bullets " << bullets;
        box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
        const QImage bottom = box.viewport()->grab().toImage();
        int dark = 0;
        for (int y = 0; y < bottom.height(); ++y) {
            for (int x = 0; x < bottom.width(); ++x)
                dark += qGray(bottom.pixel(x, y)) < 128 ? 1 : 0;
        }
        EXPECT_GT(dark, 100) << "the end of the note is drawn, bullets " << bullets;
        EXPECT_EQ(box.cursorForPosition(QPoint(5, box.viewport()->height() - 5)).blockNumber(),
            box.document()->blockCount() - 1)
            << "bullets " << bullets;
    }
}
