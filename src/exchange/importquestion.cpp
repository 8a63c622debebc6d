// The import's words. Counts take the plural form of the language through the numerus forms of
// its translation; English, which has no translation file, says the singular for one.
#include "exchange/importquestion.h"

#include <QCoreApplication>
#include <QLocale>

namespace exchange {

namespace {

// The parts that cannot be read that are named one by one; the rest are counted.
constexpr std::size_t kNamedProblems = 10;
constexpr int kShownValue = 40; // characters of a value or title quoted

// The import's texts, in the translation context of the exchange.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(exchange)
};

// The program's locale, whose number format has group separators; the C locale of the
// English program has none.
QLocale shownLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : locale;
}

QString number(qint64 n)
{
    return shownLocale().toString(n);
}

// `many` holds %1 for the number and is translated with its numerus forms for n; `englishOne`
// is the English text for one.
QString counted(qint64 n, const char *many, const char *englishOne)
{
    QString text = Words::tr(many, nullptr, int(n));
    if (n == 1 && text == QLatin1String(many))
        text = QString::fromUtf8(englishOne);
    return text.arg(number(n));
}

QString quoted(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    if (text.size() > kShownValue)
        text = text.left(kShownValue - 1) + u'…';
    return Words::tr("“%1”").arg(text);
}

QString problemList(const std::vector<ParseProblem> &problems)
{
    QStringList lines;
    for (std::size_t i = 0; i < problems.size() && i < kNamedProblems; ++i)
        lines.append(problemText(problems[i]));
    if (problems.size() > kNamedProblems)
        lines.append(counted(qint64(problems.size() - kNamedProblems),
            QT_TRANSLATE_N_NOOP("exchange", "and %1 more parts that cannot be read."),
            "and %1 more part that cannot be read."));
    return lines.join(u'\n');
}

// The sentences after the question or the reason: what is left out.
QString leftOut(const ImportPlan &plan)
{
    QString text;
    if (plan.outsideRange > 0)
        text += u' '
            + counted(plan.outsideRange,
                QT_TRANSLATE_N_NOOP("exchange", "%1 entries outside %2-%3 are left out."),
                "%1 entry outside %2-%3 is left out.")
                  .arg(notes::kFirstYear)
                  .arg(notes::kLastYear);
    for (const CutRule &cut : plan.cutRules) {
        if (cut.reason == Walk::Cut::Occurrences)
            text += u' '
                + counted(qint64(cut.occurrences),
                    QT_TRANSLATE_N_NOOP("exchange",
                        "Only the first %1 occurrences of %2 are "
                        "imported."),
                    "Only the first %1 occurrence of %2 is imported.")
                      .arg(quoted(cut.title));
        else
            text += u' '
                + Words::tr("%1 repeats by a rule too costly to follow to its end; it is "
                            "imported up to %2.")
                      .arg(quoted(cut.title),
                          shownLocale().toString(cut.followedTo, QLocale::LongFormat));
    }
    if (plan.controlCharacterEntries > 0)
        text += u' '
            + counted(plan.controlCharacterEntries,
                QT_TRANSLATE_N_NOOP("exchange",
                    "Control characters, which iCalendar does not allow, are left out of %1 "
                    "entries."),
                "Control characters, which iCalendar does not allow, are left out of %1 entry.");
    if (!plan.importedWithout.empty())
        text += QLatin1String("\n\n")
            + Words::tr("Imported without the end or repeating rule that cannot be read:") + u'\n'
            + problemList(plan.importedWithout);
    if (!plan.unreadable.empty())
        text += QLatin1String("\n\n") + Words::tr("Left out as it cannot be read:") + u'\n'
            + problemList(plan.unreadable);
    return text;
}

} // namespace

QString problemText(const ParseProblem &p)
{
    const QString line = QString::number(p.line);
    switch (p.kind) {
    case ParseProblem::Kind::NotALine:
        return Words::tr("Line %1: %2 is not an iCalendar line.").arg(line, quoted(p.value));
    case ParseProblem::Kind::UnreadableValue:
        return Words::tr("Line %1: the %2 of a %3 cannot be read "
                         "(%4).")
            .arg(line, p.property, p.component, quoted(p.value));
    case ParseProblem::Kind::NoEnd:
        return Words::tr("Line %1: the %2 that begins here has no END:%2.").arg(line, p.component);
    case ParseProblem::Kind::OutsideCalendar:
        break;
    }
    return Words::tr("Line %1: a %2 outside of a VCALENDAR").arg(line, p.component);
}

QString refusalText(const ImportResult &result)
{
    QString text = problemList(result.plan.unreadable);
    if (result.noCalendar) {
        if (!text.isEmpty())
            text += u'\n';
        text += Words::tr("The file holds no calendar (no BEGIN:VCALENDAR).");
    }
    return text;
}

QString importQuestion(const ImportPlan &plan)
{
    if (plan.isEmpty()) {
        QString why = Words::tr("The file holds nothing new for this calendar.");
        if (plan.alreadyPresent > 0)
            why += u' '
                + counted(plan.alreadyPresent,
                    QT_TRANSLATE_N_NOOP("exchange", "%1 entries are already in it."),
                    "%1 entry is already in it.");
        return why + leftOut(plan);
    }
    const int toDoItems = int(plan.toDoAdditions.size());
    const QString entries
        = counted(plan.entryCount, QT_TRANSLATE_N_NOOP("exchange", "%1 entries"), "%1 entry");
    const QString days
        = counted(plan.dayCount(), QT_TRANSLATE_N_NOOP("exchange", "%1 days"), "%1 day");
    const QString items
        = counted(toDoItems, QT_TRANSLATE_N_NOOP("exchange", "%1 To Do items"), "%1 To Do item");
    QString question;
    if (plan.entryCount > 0 && toDoItems > 0)
        question = Words::tr("Import %1 into %2, %3?").arg(entries, days, items);
    else if (plan.entryCount > 0)
        question = Words::tr("Import %1 into %2?").arg(entries, days);
    else
        question = Words::tr("Import %1?").arg(items);
    return question + leftOut(plan);
}

} // namespace exchange
