// The printed day text and cell, laid out on a recording page canvas: bullets, breaks at spaces,
// hyphenation, the bottom test and the border.
#include "printing/printcell.h"
#include "printing/recordingpagecanvas.h"

#include <gtest/gtest.h>

using printing::RecordingPageCanvas;
using Kind = RecordingPageCanvas::Op::Kind;

namespace {

// Runs drawBulletedNote and drawDayCell on a canvas that records operations, then compares the
// recorded texts, fonts, lines and positions with the expected ones. The note tests turn the
// operations into a list of lines, joining each bullet to the text after it, while a second canvas
// with the same page and font supplies the expected widths and line height. The cell tests look at
// the operations directly and rely on the order of the texts: day number first, then the note.
// Both fixtures clear the drawing canvas before each layout, so only the latest one is examined.
constexpr double kBulletX = 0.125; // exact in single precision
constexpr double kTop = 1.0;

// One printed line of a laid-out text: whether a bullet stands before it, its text, its place.
struct Line
{
    bool bullet = false;
    QString text;
    double x = 0;
    double y = 0;
};

// m_measure only measures and m_canvas takes the drawing, so asking for a width does not disturb
// the recorded layout. Both need the same page size and font, or expected and drawn positions
// would drift apart.
class BulletedText : public ::testing::Test
{
protected:
    BulletedText()
    {
        m_measure.setPageSize(QSizeF(11, 8.5));
        m_measure.setFontName(QStringLiteral("Arial"));
        m_measure.setFontSize(6);
    }

    // Widths and the line height in the note's font, measured like the layout measures.
    double width(const QString &text) const { return m_measure.textWidth(text); }
    double lineHeight() const { return m_measure.lineHeight(); }
    double textX() const { return kBulletX + width(QStringLiteral("   ")); }

    // Lays text out in a box whose lines are `available` wide and whose bottom edge lies
    // `bottomLines` line heights below the first line's top.
    std::vector<Line> layOut(const QString &text, double available, double bottomLines = 100)
    {
        m_canvas.clear();
        m_canvas.setPageSize(QSizeF(11, 8.5));
        m_canvas.setFontName(QStringLiteral("Arial"));
        m_canvas.setFontSize(6);
        m_canvas.setCursorX(kBulletX);
        m_canvas.setCursorY(kTop);
        // The edges go in as absolute page positions in single precision, not as a width and
        // height: with bottomLines 2.5 the bottom lies 2.5 line heights below kTop.
        printing::drawBulletedNote(m_canvas, text, float(kBulletX), float(textX() + available),
            float(kTop + bottomLines * lineHeight()));
        std::vector<Line> lines;
        bool bulletPending = false;
        for (const auto &op : m_canvas.ops()) {
            if (op.kind != Kind::Text)
                continue;
            // The bullet is an operation of its own in another font, two points below the text's
            // 6, and leaves the line open. It is remembered until the next text operation, which
            // becomes the line it stands before; a continuation line finds no bullet pending.
            if (op.font.name == u"Wingdings") {
                EXPECT_EQ(op.text, u"l");
                EXPECT_DOUBLE_EQ(op.x, kBulletX);
                EXPECT_DOUBLE_EQ(op.font.size, 4.0);
                EXPECT_FALSE(op.endsLine);
                bulletPending = true;
                continue;
            }
            EXPECT_EQ(op.font.name, u"Arial");
            EXPECT_DOUBLE_EQ(op.font.size, 6.0);
            EXPECT_TRUE(op.endsLine);
            lines.push_back({bulletPending, op.text, op.x, op.y});
            bulletPending = false;
        }
        EXPECT_FALSE(bulletPending) << "a bullet without its line";
        return lines;
    }

    RecordingPageCanvas m_measure;
    RecordingPageCanvas m_canvas;
};

// Turns a layout into one string, such as "* [one]|* [two ]", so that one comparison covers the
// number of lines, the bullets and the text, and the brackets make trailing spaces visible.
// Positions are left out.
QString joined(const std::vector<Line> &lines)
{
    QStringList parts;
    for (const Line &l : lines)
        parts << (l.bullet ? QStringLiteral("* [") : QStringLiteral("  [")) + l.text + u']';
    return parts.join(u'|');
}

} // namespace

TEST_F(BulletedText, LayoutTable)
{
    const QString crlf = QStringLiteral("\r\n");
    // Added to widths that a text should just fit, so that rounding to single precision cannot
    // push it out, yet far too little to make room for another character.
    const double tiny = width(QStringLiteral("m")) / 20;
    struct Case
    {
        const char *name;
        QString text;
        double available;
        double bottomLines;
        // The line that reaches the end of the note gains a space the note does not have, as in
        // "two ", while a line before a CR LF does not, as in "one".
        std::vector<std::pair<bool, QString>> expected;
    };
    const double wide = 5.0;
    // A line is measured with the CR LF after it, which is as wide as two spaces: "aaa aaa" alone
    // would fit, but with its break it is too wide and splits into "aaa " and "aaa". The bottom
    // test looks at a line's top: with a bottom of 2.5 the tops 0, 1 and 2 are printed and 3 is
    // not, and with 2.0 the top at 2 still counts. In the narrowest box no character fits beside
    // the hyphen, so each line is a hyphen alone until the bottom edge at 3.0 ends the output
    // after four.
    const Case cases[] = {
        {"empty note", QString(), wide, 100, {}},
        {"one short paragraph", QStringLiteral("Dentist at 10"), wide, 100,
            {{true, QStringLiteral("Dentist at 10 ")}}},
        {"two paragraphs", QStringLiteral("one") + crlf + QStringLiteral("two"), wide, 100,
            {{true, QStringLiteral("one")}, {true, QStringLiteral("two ")}}},
        {"an empty paragraph", QStringLiteral("one") + crlf + crlf + QStringLiteral("two"), wide,
            100,
            {{true, QStringLiteral("one")}, {true, QString()}, {true, QStringLiteral("two ")}}},
        {"a trailing line break", QStringLiteral("one") + crlf, wide, 100,
            {{true, QStringLiteral("one")}, {true, QStringLiteral(" ")}}},
        {"lines broken at the last space, continuation without bullet",
            QStringLiteral("aaa aaa aaa aaa"), width(QStringLiteral("aaa aaa ")) + tiny, 100,
            {{true, QStringLiteral("aaa aaa ")}, {false, QStringLiteral("aaa aaa ")}}},
        {"a word wider than the width", QStringLiteral("mmmmmmmmmmmm"),
            width(QStringLiteral("mmmm-")) + tiny, 100,
            {{true, QStringLiteral("mmmm-")}, {false, QStringLiteral("mmmm-")},
                {false, QStringLiteral("mmmm ")}}},
        {"a last line that fits only without its CR LF",
            QStringLiteral("aaa aaa") + crlf + QStringLiteral("bbb"),
            width(QStringLiteral("aaa aaa")) + tiny, 100,
            {{true, QStringLiteral("aaa ")}, {false, QStringLiteral("aaa")},
                {true, QStringLiteral("bbb ")}}},
        {"a note too long for its cell",
            QStringLiteral("1") + crlf + QStringLiteral("2") + crlf + QStringLiteral("3") + crlf
                + QStringLiteral("4") + crlf + QStringLiteral("5"),
            wide, 2.5,
            {{true, QStringLiteral("1")}, {true, QStringLiteral("2")},
                {true, QStringLiteral("3")}}},
        {"a line whose top is on the bottom edge is printed",
            QStringLiteral("1") + crlf + QStringLiteral("2") + crlf + QStringLiteral("3") + crlf
                + QStringLiteral("4"),
            wide, 2.0,
            {{true, QStringLiteral("1")}, {true, QStringLiteral("2")},
                {true, QStringLiteral("3")}}},
        {"a cell too narrow for one character and -", QStringLiteral("abc"),
            width(QStringLiteral("-")) + tiny, 3.0,
            {{true, QStringLiteral("-")}, {false, QStringLiteral("-")},
                {false, QStringLiteral("-")}, {false, QStringLiteral("-")}}},
    };
    for (const Case &c : cases) {
        std::vector<Line> expected;
        for (const auto &[bullet, text] : c.expected)
            expected.push_back({bullet, text});
        const auto lines = layOut(c.text, c.available, c.bottomLines);
        EXPECT_EQ(joined(lines), joined(expected)) << c.name;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].x, textX(), 1e-6) << c.name << " line " << i;
            EXPECT_NEAR(lines[i].y, kTop + double(i) * lineHeight(), 1e-5) << c.name;
        }
    }
}

TEST_F(BulletedText, EveryLineFitsItsWidth)
{
    // A long note with words of every length: lines end at a space or with "-" and fit.
    const QString note = QStringLiteral(
        "Pick up the supercalifragilisticexpialidocious cake from the bakery on Main Street, "
        "then call Aunt Margaret about Sunday\r\nBring: chairs, plates, candles");
    const double available = width(QStringLiteral("Pick up the cake from"));
    const auto lines = layOut(note, available);
    ASSERT_GT(lines.size(), 4u);
    QString rebuilt;
    for (const Line &l : lines) {
        // Compared in single precision, as the right edge is passed to the layout, so that a line
        // that just fits is not rejected for a rounding difference.
        EXPECT_LE(float(width(l.text)), float(available)) << l.text.toStdString();
        // The third case is a paragraph's last line, which may have neither a space nor a hyphen
        // and is found in the note directly before its CR LF.
        EXPECT_TRUE(l.text.endsWith(u' ') || l.text.endsWith(u'-')
            || note.contains(l.text + QStringLiteral("\r\n")))
            << l.text.toStdString();
        // The note has no hyphen of its own, so one at a line's end was added by the layout and
        // can be dropped.
        rebuilt += l.text.endsWith(u'-') ? l.text.chopped(1) : l.text;
    }
    // Nothing is lost or repeated: the lines read back as the note without its break.
    EXPECT_EQ(rebuilt.simplified(), QString(note).remove(QStringLiteral("\r\n")).simplified());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const Line &l) { return l.bullet; }), 2);
}

// A pasted address or code: runs without blanks, far longer than a line, among ordinary
// words. Each piece of a run takes as many characters as fit with its "-", and nothing is
// lost; the run's length must not make the layout slow, so the longest here is 50,000.
TEST_F(BulletedText, LongRunsWithoutBlanksAreCutWhereTheLineIsFull)
{
    const double available = width(QStringLiteral("Pick up the cake from"));
    for (const qsizetype runLength : {300, 5000, 50000}) {
        QString run;
        for (qsizetype i = 0; run.size() < runLength; ++i)
            run += QChar(char16_t(u'a' + i % 26));
        const QString note
            = QStringLiteral("Send it to ") + run + QStringLiteral(" today\r\n") + run;
        const QString flat = QString(note).remove(QStringLiteral("\r\n"));
        const auto lines = layOut(note, available, 1e9);
        ASSERT_GT(lines.size(), size_t(2 * runLength) / 40) << runLength;
        QString rebuilt;
        for (const Line &l : lines) {
            EXPECT_LE(float(width(l.text)), float(available)) << l.text.toStdString();
            if (l.text.endsWith(u'-')) {
                // One more character would not have fitted.
                const QString piece = l.text.chopped(1);
                // Lines keep their spaces and flat has no CR LF, so the length rebuilt so far is
                // also the position in flat. With 11 characters rebuilt and a piece of 20,
                // flat[31] is the first character left for the next line.
                const qsizetype at = rebuilt.size() + piece.size();
                EXPECT_GT(float(width(piece + flat[at] + u'-')), float(available))
                    << l.text.toStdString();
                rebuilt += piece;
            } else {
                rebuilt += l.text;
            }
        }
        EXPECT_EQ(rebuilt.simplified(), flat.simplified()) << runLength;
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(), [](const Line &l) { return l.bullet; }), 2)
            << runLength;
    }
    // In a cell, the layout stops at the bottom edge however long the run goes on.
    EXPECT_EQ(layOut(QString(1'000'000, u'x'), available, 3.0).size(), 4u);
}

TEST_F(BulletedText, BulletSizeGoesDownAndUpByTwoPoints)
{
    layOut(QStringLiteral("a"), 5.0);
    std::vector<std::pair<QString, double>> fonts;
    for (const auto &op : m_canvas.opsOf(Kind::FontChange))
        fonts.emplace_back(op.font.name, op.font.size);
    // Name and size change in separate steps, and each recorded change carries the whole font: the
    // size drops while the name is still Arial, the name goes to Wingdings and back, and the size
    // returns last.
    const std::vector<std::pair<QString, double>> expected = {
        {QStringLiteral("Arial"), 4.0},
        {QStringLiteral("Wingdings"), 4.0},
        {QStringLiteral("Arial"), 4.0},
        {QStringLiteral("Arial"), 6.0},
    };
    // The layout's own font calls, after the three that set up the fixture.
    ASSERT_GE(fonts.size(), expected.size());
    EXPECT_EQ(std::vector(fonts.end() - long(expected.size()), fonts.end()), expected);
}

namespace {

class Cell : public ::testing::Test
{
protected:
    Cell() { m_canvas.setPageSize(QSizeF(11, 8.5)); }

    static constexpr float kX = 2.0f;
    static constexpr float kY = 3.0f;
    static constexpr float kW = 1.4f;
    static constexpr float kH = 1.2f;

    // Day 0 is a blank cell.
    platform::Outcome tryPrint(int day, bool withNotes, int year = 2002)
    {
        m_canvas.clear();
        return printing::drawDayCell(
            m_canvas, m_notes, kX, kY, kW, kH, day == 0 ? QDate() : QDate(year, 9, day), withNotes);
    }
    void print(int day, bool withNotes, int year = 2002)
    {
        const platform::Outcome printed = tryPrint(day, withNotes, year);
        EXPECT_TRUE(printed) << printed.reason().toStdString();
    }

    // Leaves out the empty texts recorded for bare line ends, so that the tests can index the day
    // number, the space, the bullet and the note directly.
    std::vector<RecordingPageCanvas::Op> printsWithText() const
    {
        std::vector<RecordingPageCanvas::Op> out;
        for (const auto &op : m_canvas.opsOf(Kind::Text))
            if (!op.text.isEmpty())
                out.push_back(op);
        return out;
    }

    // linesFromEnd is the full number of lines recorded, and the border is compared with the first
    // four: top, left, right, bottom. With the default of 4, any further line fails the test. The
    // right edge is at 2.0 + 1.4 = 3.4 and the bottom at 3.0 + 1.2 = 4.2.
    void expectBorderOnly(int linesFromEnd = 4) const
    {
        const auto lines = m_canvas.opsOf(Kind::Line);
        ASSERT_EQ(lines.size(), size_t(linesFromEnd));
        const double border[4][4] = {{kX, kY, kX + kW, kY}, {kX, kY, kX, kY + kH},
            {kX + kW, kY, kX + kW, kY + kH}, {kX, kY + kH, kX + kW, kY + kH}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(lines[i].x, border[i][0]) << "line " << i;
            EXPECT_FLOAT_EQ(lines[i].y, border[i][1]) << "line " << i;
            EXPECT_FLOAT_EQ(lines[i].x2, border[i][2]) << "line " << i;
            EXPECT_FLOAT_EQ(lines[i].y2, border[i][3]) << "line " << i;
        }
    }

    notes::NoteTable m_notes;
    RecordingPageCanvas m_canvas;
};

} // namespace

TEST_F(Cell, DayZeroDrawsTheBorderOnlyEvenWithNotes)
{
    m_notes.setCell(9, 1, 2002, QStringLiteral("not printed"));
    print(0, true);
    EXPECT_TRUE(m_canvas.opsOf(Kind::Text).empty());
    expectBorderOnly();
}

TEST_F(Cell, DayNumberUnderAGapThenTheNoteThenTheBorder)
{
    m_notes.setCell(9, 5, 2002, QStringLiteral("Dentist"));
    print(5, true);

    RecordingPageCanvas m;
    m.setPageSize(QSizeF(11, 8.5));
    // The expected offsets are measured in the cell's fonts in turn: 2 points for the gap, 9
    // points bold italic for the day number, 6 points plain for the note. The space must be
    // measured last, in the note's font, since the note's indent is made of it.
    m.setFontSize(2);
    const double gap = m.lineHeight();
    m.setFontSize(9);
    m.setFontBold(true);
    m.setFontItalic(true);
    const double numberLine = m.lineHeight();
    m.setFontSize(6);
    m.setFontBold(false);
    m.setFontItalic(false);
    const double space = m.textWidth(QStringLiteral(" "));

    const auto prints = printsWithText();
    ASSERT_EQ(prints.size(), 4u); // day number, " ", bullet, note line
    EXPECT_EQ(prints[0].text, u" 5");
    EXPECT_FLOAT_EQ(prints[0].x, kX);
    EXPECT_NEAR(prints[0].y, kY + gap, 1e-6);
    EXPECT_EQ(prints[0].font, (RecordingPageCanvas::Font{QStringLiteral("Arial"), 9, true, true}));

    EXPECT_EQ(prints[1].text, u" ");
    EXPECT_EQ(
        prints[1].font, (RecordingPageCanvas::Font{QStringLiteral("Arial"), 6, false, false}));

    EXPECT_EQ(prints[2].font.name, u"Wingdings");
    EXPECT_NEAR(prints[2].x, kX + space, 1e-6);
    EXPECT_NEAR(prints[2].y, kY + gap + numberLine, 1e-6);
    EXPECT_EQ(prints[3].text, u"Dentist ");
    // One space drawn before the bullet and three from the bullet to the text make 4.
    EXPECT_NEAR(prints[3].x, kX + 4 * space, 1e-5);
    EXPECT_DOUBLE_EQ(prints[3].y, prints[2].y);
    expectBorderOnly();
}

TEST_F(Cell, WithoutNotesOnlyTheDayNumberAndBorder)
{
    m_notes.setCell(9, 5, 2002, QStringLiteral("Dentist"));
    print(5, false);
    const auto prints = printsWithText();
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].text, u" 5");
    expectBorderOnly();
}

TEST_F(Cell, FailsOutsideTheNoteTable)
{
    // tryPrint() is called directly because print() expects success. The same day succeeds without
    // notes, so the year limit comes from the notes, not from drawing the cell.
    const platform::Outcome withNotes = tryPrint(5, true, 2039);
    EXPECT_FALSE(withNotes);
    EXPECT_EQ(withNotes.reason(), u"a day outside 1988-2038 has no notes");
    EXPECT_TRUE(tryPrint(5, false, 2039));
}
