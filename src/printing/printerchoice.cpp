// The printer choice and the installed printers.
#include "printerchoice.h"

#include "platform/pagecanvas.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace printing {

QStringList PrinterChoice::installedPrinterNames() const
{
    if (m_installed)
        return *m_installed;
    QStringList names;
    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters())
        names << info.printerName();
    return names;
}

QString PrinterChoice::currentPrinterName() const
{
    // Asked anew until a printer is chosen, so that a printer system started later counts.
    if (!m_current)
        return QPrinterInfo::defaultPrinterName();
    return *m_current;
}

void PrinterChoice::openCurrentPrinter(QPrinter &printer) const
{
    const QString name = currentPrinterName();
    if (name.isEmpty())
        throw platform::PrinterError("no printer is installed");
    if (QPrinterInfo::printerInfo(name).isNull())
        throw platform::PrinterError("the printer cannot be reached");
    printer.setPrinterName(name);
    if (printer.printerName() != name)
        throw platform::PrinterError("the printer cannot be opened");
}

int preselectedPrinter(const QStringList &names, const QString &current)
{
    return int(names.lastIndexOf(current));
}

int printerForChoice(const QStringList &names, const QString &choice)
{
    return int(names.indexOf(choice));
}

} // namespace printing
