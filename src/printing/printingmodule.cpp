// The printing module: the Calendar menu's printing commands behind the window's interface.
#include "modules/printingfeature.h"
#include "printcommands.h"

#include <QObject>

namespace printing {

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

private:
    PrintCommands m_commands;
};

} // namespace printing

#include "printingmodule.moc"
