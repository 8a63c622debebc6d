// The Go to Date field's parser: the accepted forms, the locale's, and the refusals.
#include "find/typeddate.h"

#include <gtest/gtest.h>

using find::parseTypedDate;

TEST(TypedDate, AcceptedTexts)
{
    // The locale is passed in, so the results do not depend on the settings of the machine that
    // runs the test.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct
    {
        const char16_t *text;
        QDate date;
    } cases[] = {
        {u"2002-09-22", QDate(2002, 9, 22)},
        {u"  2002-9-2 ", QDate(2002, 9, 2)},
        {u"September 22, 2002", QDate(2002, 9, 22)},
        {u"sEPTEMBER 22 2002", QDate(2002, 9, 22)},
        {u"Sep 22, 2002", QDate(2002, 9, 22)},
        {u"sep 22, 2002", QDate(2002, 9, 22)},
        {u"1988-01-01", QDate(1988, 1, 1)},
        {u"December 31, 2038", QDate(2038, 12, 31)},
        {u"February 29, 2000", QDate(2000, 2, 29)},
        {u"2024-02-29", QDate(2024, 2, 29)},
        // The locale's short form, with a two- or four-digit year.
        {u"9/22/02", QDate(2002, 9, 22)},
        {u"9/22/2002", QDate(2002, 9, 22)},
        {u"1/1/88", QDate(1988, 1, 1)},
        {u"12/31/38", QDate(2038, 12, 31)},
    };
    // Two-digit years land in the calendar's range where they can: 88 is read as 1988, and 02 and
    // 38 as 2002 and 2038.
    for (const auto &c : cases) {
        const find::TypedDate typed = parseTypedDate(QString::fromUtf16(c.text), english);
        EXPECT_EQ(typed.date, c.date) << QString::fromUtf16(c.text).toStdString();
        // An accepted text leaves the error empty, so date and error are never both set here.
        EXPECT_TRUE(typed.error.isEmpty());
    }
    // The short form follows the locale, day first with dots here, while the English month names
    // work under any of the two locales tested. The American slash form is refused in German.
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(parseTypedDate(u"22.09.02", german).date, QDate(2002, 9, 22));
    EXPECT_EQ(parseTypedDate(u"22.09.2002", german).date, QDate(2002, 9, 22));
    EXPECT_EQ(parseTypedDate(u"Sep 22, 2002", german).date, QDate(2002, 9, 22));
    EXPECT_FALSE(parseTypedDate(u"9/22/02", german).ok());
}

// The refusals fall into four kinds: nothing typed, blanks included; text that is no date; a day
// its month lacks; and a real date outside the calendar. February 29, 2040 exists, so it is
// refused for its range and not for its day. "September 22, 02" is no date, although the short
// form takes a two-digit year.
TEST(TypedDate, RefusedTextsSayWhy)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // These are fragments of the messages, which is why the loop checks with contains and not for
    // equality.
    const QString noDate = QStringLiteral("is no date");
    const QString outside = QStringLiteral("January 1, 1988 to December 31, 2038");
    const struct
    {
        const char16_t *text;
        QString reason;
    } cases[] = {
        {u"", QStringLiteral("Type a date")}, {u"   ", QStringLiteral("Type a date")},
        {u"tomorrow", noDate}, {u"2002-13-01", noDate}, {u"2002-09", noDate},
        {u"Septober 22, 2002", noDate}, {u"September 22, 02", noDate}, {u"13/1/2002", noDate},
        {u"February 29, 2001", QStringLiteral("February 2001 has no day 29.")},
        {u"2002-02-30", QStringLiteral("February 2002 has no day 30.")},
        {u"April 31, 2002", QStringLiteral("April 2002 has no day 31.")}, {u"1987-12-31", outside},
        {u"January 1, 2039", outside}, {u"February 29, 2040", outside}, {u"12/31/1987", outside},
        {u"1/1/50", outside}, // 1950
    };
    // ok() must be false and the reason must fit, so a text refused on the wrong ground fails too.
    for (const auto &c : cases) {
        const find::TypedDate typed = parseTypedDate(QString::fromUtf16(c.text), english);
        EXPECT_FALSE(typed.ok()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_TRUE(typed.error.contains(c.reason))
            << QString::fromUtf16(c.text).toStdString() << ": " << typed.error.toStdString();
    }
    // The refusal shows the locale's own form.
    EXPECT_TRUE(parseTypedDate(u"tomorrow", english).error.contains(QStringLiteral("9/22/02")));
}
