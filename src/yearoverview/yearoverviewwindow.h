// YearOverviewWindow: the selected day's year as twelve small months with the figures of the
// year and of the whole diary; keys and mouse choose a day, Enter hands it to the main window.
#pragma once

#include "modules/featuremodule.h"
#include "modules/printingfeature.h"
#include "statistics/diarycounts.h"
#include "statistics/figuresjob.h"

#include <QDate>
#include <QDialog>
#include <QSet>
#include <QTimer>
#include <array>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;

namespace calendar {
class Calendar;
}

namespace yearoverview {

class SmallMonth;

class YearOverviewWindow : public QDialog
{
    Q_OBJECT
public:
    // Counts the calendar's notes through `counts`, which outlives the window so that opening
    // it again counts only what changed.
    YearOverviewWindow(const calendar::Calendar &calendar, statistics::DiaryCounts &counts,
        Qt::DayOfWeek firstDayOfWeek, QWidget *parent = nullptr);

    QDate selectedDate() const { return m_selected; }
    SmallMonth *month(int month) const { return m_months[std::size_t(month - 1)]; }
    bool countsRepeatedText() const;
    // The days written in each month of the year shown, as the year's figures count them.
    const modules::MonthlyDays &daysWrittenByMonth() const { return m_daysWritten; }

public slots:
    // Selects a day (kept within the range), showing its year.
    void setSelectedDate(QDate date);
    // Marks a set of days in every month, told by the caption; an empty set and caption mark
    // none.
    void setMarkedDays(const QSet<QDate> &days, const QString &caption);
    // The whole diary's figures at once rather than in slices.
    void finishFigures();

signals:
    // Enter or a double click on a day.
    void daySelected(QDate day);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void noteChanged(QDate day);
    void recount();
    void showYear();
    void showDiaryFigures(const statistics::Figures &figures);
    void arrangeMonths();

    const calendar::Calendar &m_calendar;
    statistics::DiaryCounts &m_counts;
    statistics::FiguresJob m_diaryJob;
    // A run of typing starts the whole diary's count once it pauses.
    QTimer m_diaryDelay;
    QDate m_selected;
    std::array<SmallMonth *, 12> m_months{};
    std::array<QWidget *, 12> m_boxes{}; // each month under its name
    std::array<std::array<int, 31>, 12> m_words{};
    modules::MonthlyDays m_daysWritten{};
    modules::LazyFeature<modules::PrintingFeature> m_printing{QStringLiteral("printing")};
    QGridLayout *m_monthGrid = nullptr;
    int m_columns = 0;
    QLabel *m_yearTitle = nullptr;
    QLabel *m_caption = nullptr;
    QGroupBox *m_yearBox = nullptr;
    QLabel *m_yearFigures = nullptr;
    QLabel *m_diaryFigures = nullptr;
    QCheckBox *m_countRepeated = nullptr;
};

} // namespace yearoverview
