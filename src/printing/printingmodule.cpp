// The printing module: the Calendar menu's printing commands behind the window's interface.
#include "modules/printingfeature.h"
#include "printcommands.h"
#include "yearprinting.h"

#include <QObject>

namespace printing {

// Qt plugin object that passes each call of the modules::PrintingFeature interface on to one of
// two members, the month commands to PrintCommands and the year commands to YearPrinting. Both
// members live as long as the plugin object, so the printer chosen and the last PDF folder last
// from one call to the next.
class PrintingModule : public QObject, public modules::PrintingFeature
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DENDRA_PRINTING_FEATURE_IID)
    Q_INTERFACES(modules::PrintingFeature)
public:
    void showPrintDialog(
        QWidget *parent, QDate selectedDate, const notes::NoteTable &notes) override
    {
        m_commands.showPrintDialog(parent, selectedDate, notes);
    }
    void saveMonthAsPdf(QWidget *parent, QDate selectedDate, const notes::NoteTable &notes) override
    {
        m_commands.saveMonthAsPdf(parent, selectedDate, notes);
    }

    void printYear(QWidget *parent, const notes::NoteTable &notes, int year,
        const modules::MonthlyDays &daysWritten) override
    {
        m_year.printYear(parent, notes, year, daysWritten);
    }
    void saveYearAsPdf(QWidget *parent, const notes::NoteTable &notes, int year,
        const modules::MonthlyDays &daysWritten) override
    {
        m_year.saveYearAsPdf(parent, notes, year, daysWritten);
    }

private:
    // Built without arguments, so its PrinterChoice asks the system for the printers.
    PrintCommands m_commands;
    YearPrinting m_year;
};

} // namespace printing

#include "printingmodule.moc"
