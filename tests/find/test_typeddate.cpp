// The Go to Date field's parser: the accepted forms, the locale's, and the refusals.
#include "find/typeddate.h"

#include <gtest/gtest.h>

using find::parseTypedDate;

// The two-argument call passes no long form, so these rows rest on ISO, English names and the
// locale alone. Blanks at the ends, missing zeros, letter case and the comma don't matter: "
// 2002-9-2 " and "sEPTEMBER 22 2002" both parse. January 1, 1988 and December 31, 2038 are the
// outermost dates taken, and both ends belong to the range.
TEST(TypedDate, AcceptedTexts)
{
    // The locale is fixed so that the result doesn't follow the machine's settings: 9/22/02 is a
    // date only when the month comes first.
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
        // The long form with its weekday, as the window's title shows it.
        {u"Sunday, September 22, 2002", QDate(2002, 9, 22)},
    };
    // EXPECT lets the loop go on after a failed row, so one run shows each form that broke.
    for (const auto &c : cases) {
        const find::TypedDate typed = parseTypedDate(QString::fromUtf16(c.text), english);
        EXPECT_EQ(typed.date, c.date) << QString::fromUtf16(c.text).toStdString();
        // A parsed date must leave the error empty; the date check alone would let through a
        // result that carries both.
        EXPECT_TRUE(typed.error.isEmpty());
    }
}

// The language's own long form (as the German translation gives it) and short form, besides
// ISO and English.
TEST(TypedDate, TheLanguagesOwnForms)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // A date pattern, with the day unpadded and the month's name in full. The same pattern serves
    // to read the text, to build the example in a refusal and to write the field's text.
    const QString longForm = QStringLiteral("d. MMMM yyyy");
    const struct
    {
        const char16_t *text;
        // An invalid QDate equals another invalid one, so refused rows go through the same
        // comparison as accepted ones.
        QDate date; // invalid: refused, for `reason`
        // Null by default, so that accepted rows can leave it out; a row that expects a refusal
        // has to set it, or its message goes unchecked.
        const char *reason = nullptr;
    } cases[] = {
        {u"1. Mai 2003", QDate(2003, 5, 1)},
        {u"1.Mai 2003", QDate(2003, 5, 1)},
        {u" 1. mai  2003", QDate(2003, 5, 1)},
        {u"01. MAI 2003", QDate(2003, 5, 1)},
        {u"Donnerstag, 1. Mai 2003", QDate(2003, 5, 1)},
        {u"Do., 1. Mai 2003", QDate(2003, 5, 1)},
        {u"1. März 2003", QDate(2003, 3, 1)},
        {u"22. Sept. 2002", QDate(2002, 9, 22)},
        {u"22. Sep 2002", QDate(2002, 9, 22)},
        {u"1. Okt 2003", QDate(2003, 10, 1)},
        {u"22.09.02", QDate(2002, 9, 22)},
        {u"22.09.2002", QDate(2002, 9, 22)},
        // The short form as people type it, with a day and a month of one digit.
        {u"1.5.2003", QDate(2003, 5, 1)},
        {u"1.5.03", QDate(2003, 5, 1)},
        {u"01.5.2003", QDate(2003, 5, 1)},
        {u"1.13.2003", {}, "is not a date"},
        {u"2002-09-22", QDate(2002, 9, 22)},
        {u"Sep 22, 2002", QDate(2002, 9, 22)},
        {u"September 22, 2002", QDate(2002, 9, 22)},
        {u"30. Februar 2003", {}, "Februar 2003 has no day 30."},
        {u"1. Mai 1987", {}, "January 1, 1988 to December 31, 2038"},
        {u"1. Ma 2003", {}, "is not a date"}, // März or Mai
        {u"1. Mai 03", {}, "is not a date"},
        {u"Mai 1, 2003", {}, "is not a date"},
        {u"Freitag, 1. Mai", {}, "is not a date"},
        {u"9/22/02", {}, "is not a date"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const find::TypedDate typed = parseTypedDate(text, german, longForm);
        EXPECT_EQ(typed.date, c.date) << text.toStdString();
        // Only a part of the message is compared, since a refusal also quotes the typed text and
        // the accepted forms.
        if (c.reason) {
            EXPECT_TRUE(typed.error.contains(QString::fromUtf8(c.reason)))
                << text.toStdString() << ": " << typed.error.toStdString();
        }
    }
    // The refusal and the field speak the language's forms.
    EXPECT_EQ(parseTypedDate(u"morgen", german, longForm).error,
        QStringLiteral("“morgen” is not a date. Type it as 2002-09-22, 22. September 2002 or "
                       "22.09.02."));
    // For an empty field the message ends after the ISO and long forms; the short form, which the
    // refusal of “morgen” adds as 22.09.02, is not there.
    EXPECT_TRUE(parseTypedDate(u"", german, longForm)
                    .error.endsWith(QStringLiteral("2002-09-22 or 22. September 2002.")));
    // The way back: the text made from a date is the table's first row, which parses to that same
    // date.
    EXPECT_EQ(
        find::typedDateText(QDate(2003, 5, 1), german, longForm), QStringLiteral("1. Mai 2003"));
}

// Four kinds of refusal, each with its own words: nothing typed, not a date, a day the month
// lacks, and a date outside the range. A real day outside the range gets the range's message: 2040
// is a leap year, so February 29, 2040 is outside, while February 29, 2001 has no such day.
// Two-digit years fall in both centuries: 38 is read as 2038 in the accepted table, 50 as 1950
// here.
TEST(TypedDate, RefusedTextsSayWhy)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString noDate = QStringLiteral("is not a date");
    const QString outside = QStringLiteral("January 1, 1988 to December 31, 2038");
    const struct
    {
        const char16_t *text;
        // A QString here, not a C string, so that rows can share the two fragments above.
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
    for (const auto &c : cases) {
        const find::TypedDate typed = parseTypedDate(QString::fromUtf16(c.text), english);
        // ok() is checked apart from the message, because callers may test either one.
        EXPECT_FALSE(typed.ok()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_TRUE(typed.error.contains(c.reason))
            << QString::fromUtf16(c.text).toStdString() << ": " << typed.error.toStdString();
    }
    // The refusal shows the locale's own form.
    EXPECT_TRUE(parseTypedDate(u"tomorrow", english).error.contains(QStringLiteral("9/22/02")));
}
