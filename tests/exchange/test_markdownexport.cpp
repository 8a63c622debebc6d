// The Markdown export of the fixture table against the expected document.
#include "exchange/markdownexport.h"
#include "fixturetable.h"

#include <gtest/gtest.h>

// One options object serves two exports of one table: first every day with the To Do list, then a
// single month without it.
TEST(MarkdownExport, FixtureTableAsTheExpectedDocument)
{
    notes::NoteTable table;
    fixture::fill(table);
    table.setNote(QDate(2038, 12, 31), QString()); // the long note is the iCalendar tests' own
    // The note covers three blank rules at once: the two leading spaces of its second line become
    // no-break spaces, the two trailing ones go, and its last line, blanks only, gives no list
    // item.
    table.setNote(QDate(2003, 2, 14), QStringLiteral("Valentine's\r\n  roses, indented  \r\n \t"));
    table.setNote(QDate(2003, 2, 15), QStringLiteral(" \r\n\t")); // blanks only: no heading
    exchange::MarkdownOptions o;
    // The To Do list comes first, then the days by date, each under its own heading. The literal's
    // backslashes are halved by C++, so four in a row here are two in the document, which Markdown
    // shows as one, and the two before a star are one escaping backslash.
    const QString expected = QStringLiteral("# Dendra Calendar\n"
                                            "\n"
                                            "## To Do\n"
                                            "\n"
                                            "- [ ] Renew the passport\n"
                                            "- [ ] Book the dentist, at 9\n"
                                            "\n"
                                            "## Friday, January 1, 1988\n"
                                            "\n"
                                            "- New year\n"
                                            "\n"
                                            "## Sunday, September 22, 2002\n"
                                            "\n"
                                            "- Lunch with Anna, Ben; and Carl!!!\n"
                                            "- C:\\\\Garden\\\\path is muddy\n"
                                            "- Größe: 5 — \\*very\\* \\[big\\] #1\n"
                                            "\n"
                                            "## Monday, September 23, 2002\n"
                                            "\n"
                                            "- Second day, the first line empty\n"
                                            "\n"
                                            "## Friday, February 14, 2003\n"
                                            "\n"
                                            "- Valentine's\n"
                                            "- \u00a0\u00a0roses, indented\n");
    // Both sides are compared as UTF-8 std::string, which GoogleTest prints as readable text when
    // they differ.
    EXPECT_EQ(
        exchange::exportMarkdown(table, fixture::kToDo, o).toStdString(), expected.toStdString());

    // February 2003 holds two of the notes set above, but the 15th is blank, so the 14th is the
    // only heading. The To Do text is still passed in, and includeToDo alone keeps it out.
    o.range = exchange::dayRange(exchange::RangeKind::Month, QDate(2003, 2, 1));
    o.includeToDo = false;
    o.title = QStringLiteral("Dendra Calendar, February 2003");
    EXPECT_EQ(exchange::exportMarkdown(table, fixture::kToDo, o),
        QStringLiteral("# Dendra Calendar, February 2003\n\n## Friday, February 14, 2003\n\n"
                       "- Valentine's\n- \u00a0\u00a0roses, indented\n"));
}

TEST(MarkdownExport, MarksThatWouldChangeTheTextAreEscaped)
{
    const struct
    {
        // The paragraph is the text as typed and the item is what must follow the list's dash,
        // both as UTF-8.
        const char *paragraph, *item;
    } cases[] = {
        {"# not a heading", "\\# not a heading"},
        {"- not a sub-list", "\\- not a sub-list"},
        {"1. not numbered", "1\\. not numbered"},
        {"12) nor this", "12\\) nor this"},
        {"> not a quote", "\\> not a quote"},
        {"a_b*c`d <i>", "a\\_b\\*c\\`d \\<i\\>"},
        {"Room #5 - 2. floor", "Room #5 - 2. floor"},
        // An indent is the paragraph's own, not the list's, nor code.
        {"  indented", "\u00a0\u00a0indented"},
        {"    - four blanks, then a dash", "\u00a0\u00a0\u00a0\u00a0\\- four blanks, then a dash"},
        {"\ttab", "\u00a0\u00a0\u00a0\u00a0tab"},
        {"\u00a0 kept", "\u00a0\u00a0kept"},
        // Control characters are left out wherever they stand; a tab inside stays.
        {"\x0c bell\x07 esc\x1b[31m del\x7f\ttab", "\u00a0bell esc\\[31m del\ttab"},
    };
    // QString::fromUtf8 matters for rows with a no-break space, which is two bytes in a char
    // literal. In the last row the form feed goes first, so the blank after it counts as an indent
    // and becomes a no-break space, and the bracket left over from the escape sequence is escaped
    // like any other.
    for (const auto &c : cases)
        EXPECT_EQ(exchange::markdownItemText(QString::fromUtf8(c.paragraph)).toStdString(), c.item);
}

TEST(MarkdownExport, AllDaysHoldTheDaysOutsideTheTablesYearsThatItKeeps)
{
    notes::NoteTable table;
    table.setNote(QDate(2002, 9, 22), QStringLiteral("in the range"));
    // The kept records are keyed by text and given out of date order. The export must read each
    // key as a date, sort 1985 before and 2040 after the table's own 2002, and leave out the key
    // that is no date.
    table.setKeptRecords({{QStringLiteral("Jan 1, 2040"), {QStringLiteral("after")}},
        {QStringLiteral("Foo 3, 2002"), {QStringLiteral("no day")}},
        {QStringLiteral("Jan 1, 1985"), {QStringLiteral("before")}}});
    // The range is left at its default, which must not cut off days outside 1988 to 2038.
    exchange::MarkdownOptions o;
    o.includeToDo = false;
    EXPECT_EQ(exchange::exportMarkdown(table, QString(), o).toStdString(),
        "# Dendra Calendar\n\n## Tuesday, January 1, 1985\n\n- before\n"
        "\n## Sunday, September 22, 2002\n\n- in the range\n"
        "\n## Sunday, January 1, 2040\n\n- after\n");
}
