// RichTextBox: CR LF text, bullets of the selection, the bullet indent and the change signal.
#include "platform/richtextbox.h"
#include "platform/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <gtest/gtest.h>

using platform::RichTextBox;
using State = RichTextBox::BulletState;

namespace {

// textList() is null for a paragraph outside every list, so it is tested before the format is
// read.
bool isBulleted(const QTextBlock &b)
{
    return b.textList() && b.textList()->format().style() == QTextListFormat::ListDisc;
}

// Every paragraph in a disc list, and all in the same one.
bool allInOneBulletList(const RichTextBox &box)
{
    // The first paragraph's list is the reference. If it is null, isBulleted() already fails in
    // the first pass.
    const QTextList *list = box.document()->begin().textList();
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        // Lists are compared by pointer: two neighbouring disc lists look the same on screen but
        // are separate QTextList objects.
        if (!isBulleted(b) || b.textList() != list)
            return false;
    }
    return true;
}

// Stricter than the opposite of isBulleted(): a list of another style counts as well.
bool noneBulleted(const RichTextBox &box)
{
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        if (b.textList())
            return false;
    }
    return true;
}

// Selects from the start of paragraph `from` to the end of paragraph `to`.
void selectParagraphs(RichTextBox &box, int from, int to)
{
    QTextCursor c(box.document()->findBlockByNumber(from));
    const QTextBlock last = box.document()->findBlockByNumber(to);
    // length() includes the paragraph separator, so 1 is taken off to stay inside the last
    // paragraph. In "one\ntwo\nthree", paragraph 1 starts at 4 and has length 4, so the selection
    // ends at 7, right after "two".
    c.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    box.setTextCursor(c);
}

void bulletsOn(RichTextBox &box)
{
    box.setSelBullet(true);
    // The indent is given in twips; this value comes to 10 pixels at the current resolution.
    box.setBulletIndent(10 * platform::twipsPerPixelX());
}

} // namespace

TEST(RichTextBox, TextUsesCrLfWithBulletsOnOrOff)
{
    struct Case
    {
        QString in, out;
    };
    // CR LF, a lone LF, a lone CR and U+2028 each count as one break and read back as CR LF. The
    // no-break space has to survive, although QTextDocument::toPlainText() would turn it into an
    // ordinary space.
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
        // One box serves all cases of a bullet mode, so each setText() also has to replace the
        // text before it completely.
        RichTextBox box;
        if (bullets)
            bulletsOn(box);
        for (const Case &c : cases) {
            box.setText(c.in);
            EXPECT_EQ(box.text(), c.out) << c.in.toStdString() << " bullets " << bullets;
            // Each break starts a paragraph, even at the end of the text: "one\r\n\r\n\r\ntwo" has
            // 3 breaks and 4 paragraphs, and the empty text still has 1. A soft break given to
            // setText() becomes a paragraph break too.
            EXPECT_EQ(box.document()->blockCount(), c.out.count("\r\n") + 1);
        }
    }
}

TEST(RichTextBox, TextWidensSoftAndParagraphBreaksInTheirOrder)
{
    // A soft line break inserted into the document itself, as no typing or setText makes it.
    RichTextBox box;
    // insertText() starts a new paragraph at each \n but keeps U+2028 as a character inside the
    // paragraph, so text() meets both kinds. After "four" they stand side by side and must give
    // two CR LF pairs, not one.
    QTextCursor(box.document())
        .insertText(QString::fromUtf8("one\u2028two\nthree\u2028four\u2028\nfive\n"));
    EXPECT_EQ(box.text(), "one\r\ntwo\r\nthree\r\nfour\r\n\r\nfive\r\n");
}

TEST(RichTextBox, SelBulletIsOnOffOrMixedOverTheSelection)
{
    RichTextBox box;
    box.setText("one\ntwo\nthree");
    EXPECT_EQ(box.selBullet(), State::Off);

    selectParagraphs(box, 1, 1);
    // Only paragraph 1 gets a bullet. The table below relies on 0 and 2 staying plain: a range is
    // Mixed as soon as it covers paragraph 1 and a neighbour.
    box.setSelBullet(true);
    EXPECT_EQ(box.selBullet(), State::On);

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
        EXPECT_EQ(box.selBullet(), c.expected) << c.from << "-" << c.to;
    }
    // A bare cursor counts its own paragraph.
    box.setTextCursor(QTextCursor(box.document()->findBlockByNumber(1)));
    EXPECT_EQ(box.selBullet(), State::On);

    selectParagraphs(box, 0, 2);
    box.setSelBullet(true);
    EXPECT_EQ(box.selBullet(), State::On);
    // Paragraph 1 was in a list of its own before this. Bulleting the whole range has to bring all
    // three into one list, not leave several side by side.
    EXPECT_TRUE(allInOneBulletList(box));

    selectParagraphs(box, 1, 2);
    box.setSelBullet(false);
    selectParagraphs(box, 0, 2);
    EXPECT_EQ(box.selBullet(), State::Mixed);
    const QTextBlock second = box.document()->findBlockByNumber(1);
    EXPECT_EQ(second.textList(), nullptr);
    EXPECT_EQ(second.blockFormat().indent(), 0) << "an unbulleted paragraph starts at the edge";
    // Bullets are paragraph formatting, not characters, so switching them on and off leaves the
    // text as it was.
    EXPECT_EQ(box.text(), "one\r\ntwo\r\nthree");
}

TEST(RichTextBox, SetTextBulletsEveryParagraphWhenBulletsAreOn)
{
    RichTextBox on;
    // Bullets are switched on while the box is still empty, and setText() has to carry them over
    // to each new paragraph, the empty third one included.
    bulletsOn(on);
    on.setText("first\r\nsecond\r\n\r\nfourth");
    EXPECT_EQ(on.document()->blockCount(), 4);
    EXPECT_TRUE(allInOneBulletList(on));
    on.selectAll();
    EXPECT_EQ(on.selBullet(), State::On);
    // The loaded bullets are no step that undo could take back.
    on.undo();
    EXPECT_TRUE(allInOneBulletList(on));

    RichTextBox off;
    off.setText("first\r\nsecond");
    EXPECT_TRUE(noneBulleted(off));
}

TEST(RichTextBox, EnterStartsANewBulletedParagraph)
{
    RichTextBox box;
    bulletsOn(box);
    QTest::keyClicks(&box, "first");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "second");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Return); // on the empty bulleted paragraph
    QTest::keyClicks(&box, "fourth");
    // Shift+Return has to start a real bulleted paragraph like plain Return, not a soft break
    // inside "fourth"; the paragraph count below would otherwise be 5.
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&box, "fifth");
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);

    EXPECT_EQ(box.text(), "first\r\nsecond\r\n\r\nfourth\r\nfifth\r\n");
    // Five breaks make six paragraphs: "first", "second", an empty one, "fourth", "fifth" and the
    // empty last one.
    EXPECT_EQ(box.document()->blockCount(), 6);
    EXPECT_TRUE(allInOneBulletList(box));

    // Backspace at the start of a bulleted paragraph deletes the break before it, and at the
    // start of the text there is nothing to delete: the bullets stay either way.
    box.setTextCursor(QTextCursor(box.document()->findBlockByNumber(3)));
    // Paragraph 3 is "fourth". Deleting the break before it joins it to the empty paragraph, which
    // takes the text from five breaks to four.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "first\r\nsecond\r\nfourth\r\nfifth\r\n");
    box.setTextCursor(QTextCursor(box.document()));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "first\r\nsecond\r\nfourth\r\nfifth\r\n");
    EXPECT_TRUE(allInOneBulletList(box));
}

TEST(RichTextBox, ChangedFiresOncePerTextChangeOnly)
{
    RichTextBox box;
    int count = 0;
    QObject::connect(&box, &RichTextBox::changed, [&] { ++count; });

    QTest::keyClicks(&box, "abc");
    EXPECT_EQ(count, 3);

    count = 0;
    // The clipboard takes ownership of the mime data, so it is not deleted here. It offers HTML
    // and plain text together, and the checks below show that only the plain text may arrive: no
    // bold, no italic, no list.
    auto *mime = new QMimeData;
    mime->setHtml("<b>bold</b> <i>italic</i><ul><li>item</li></ul>");
    mime->setText("bold italic\nitem");
    QApplication::clipboard()->setMimeData(mime);
    box.paste();
    // A paste signals once as a whole, however many characters and paragraphs it brings.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(box.text(), "abcbold italic\r\nitem");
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
    EXPECT_EQ(box.text(), "abcbold italic\r\nite");
    // Undo changes the text, so it signals like an edit.
    box.undo();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(box.text(), "abcbold italic\r\nitem");

    count = 0;
    box.setText("new\nnote");
    EXPECT_EQ(count, 1);
    // This differs from the text already set only in its line end and reads back the same, yet it
    // has to signal again.
    box.setText("new\r\nnote");
    EXPECT_EQ(count, 2) << "a text set by the program always signals";
    box.undo(); // nothing to undo back into the editor's previous text
    EXPECT_EQ(box.text(), "new\r\nnote");

    count = 0;
    box.selectAll();
    box.setSelBullet(true);
    box.setBulletIndent(300);
    box.setSelBullet(false);
    EXPECT_EQ(count, 0) << "formatting alone is no change of the text";
}

TEST(RichTextBox, PasteIntoABulletedParagraphBulletsThePastedParagraphs)
{
    RichTextBox box;
    bulletsOn(box);
    auto *mime = new QMimeData;
    // The clipboard text mixes CR LF with a lone CR; both have to split paragraphs, as they do in
    // setText().
    mime->setText("one\r\ntwo\rthree");
    QApplication::clipboard()->setMimeData(mime);
    box.paste();
    EXPECT_EQ(box.text(), "one\r\ntwo\r\nthree");
    EXPECT_TRUE(allInOneBulletList(box));
}

// The owner's change handler switches bullets on and sets the indent at every change, which
// makes format changes inside the signal: these must not come back as changes.
TEST(RichTextBox, BulletsFromTheChangeHandlerDoNotRecurse)
{
    RichTextBox box;
    int calls = 0, depth = 0, maxDepth = 0;
    QObject::connect(&box, &RichTextBox::changed, [&] {
        ++calls;
        // depth is raised on entry and lowered on exit, so maxDepth goes above 1 only if a format
        // change made in the handler calls the handler again.
        maxDepth = std::max(maxDepth, ++depth);
        box.setSelBullet(true);
        box.setBulletIndent(10 * platform::twipsPerPixelX());
        --depth;
    });

    box.setText("loaded\r\nnote");
    EXPECT_EQ(calls, 1);
    // Ctrl+End moves behind "note" first, so that the typed letters are appended there.
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, "ab");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "c");
    // One call for setText(), two for "ab", three for Return, Backspace and Return, and one for
    // "c" make 7.
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(box.text(), "loaded\r\nnoteab\r\nc");
    EXPECT_TRUE(allInOneBulletList(box));
}

TEST(RichTextBox, BulletIndentRoundTripsAndIndentsTheText)
{
    RichTextBox box;
    box.resize(400, 200);
    box.show(); // the editor lays its text out only once it is shown
    box.setText("text");
    const auto textX = [&] {
        // Pending layout work has to run first, or cursorRect() could report the position from
        // before the last change.
        QApplication::processEvents();
        return box.cursorRect(QTextCursor(box.document())).left();
    };
    // Measured without a bullet, so that the document margin cancels out in the differences below.
    const int plainX = textX();
    box.setSelBullet(true);
    // The second value has to replace the first, not add to it. bulletIndent() returns the twips
    // as they were set, while the text moves by whole pixels.
    for (const double twips : {150.0, 330.0}) {
        box.setBulletIndent(twips);
        EXPECT_DOUBLE_EQ(box.bulletIndent(), twips);
        EXPECT_EQ(textX() - plainX, platform::pixelsX(twips)) << twips;
    }
}

TEST(RichTextBoxWrap, AVeryLongUnbrokenRunWrapsAnywhere)
{
    platform::RichTextBox box;
    const auto defaultMode = box.wordWrapMode();
    EXPECT_EQ(defaultMode, QTextOption::WrapAtWordBoundaryOrAnywhere);

    box.setText(QString(200000, u'x'));
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
    box.show();
    // Wrapping is a matter of display only: no break gets into the text.
    EXPECT_EQ(box.text().size(), 200000);

    box.setText(QStringLiteral("ordinary words\r\nand a short line"));
    // The mode is no one-way switch: once the long run is replaced by ordinary words, the default
    // returns.
    EXPECT_EQ(box.wordWrapMode(), defaultMode);

    // Typing past the limit switches too; a paste of such a run switches before it is laid out.
    box.setText(QString(1000, u'y'));
    EXPECT_EQ(box.wordWrapMode(), defaultMode);
    box.moveCursor(QTextCursor::End);
    // Two letters take the run from 1000, which still wraps at words, to 1002, which does not, so
    // the limit lies in between.
    QTest::keyClicks(&box, QStringLiteral("yy"));
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
    // The box is emptied first, so that the 5000 pasted characters are its only text.
    box.setText(QString());
    QApplication::clipboard()->setText(QString(5000, u'z'));
    box.paste();
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
}
