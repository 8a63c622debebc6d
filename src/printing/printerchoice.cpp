// The printer choice and the installed printers.
#include "printerchoice.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace printing {

// Decides which printer is current and points a QPrinter at it. The list and the default come from
// the values given at construction, or else from the system, which is then asked again on each
// call. A name that has been set wins over both.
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
    if (m_current)
        return *m_current;
    // Asked anew until a printer is chosen, so that a printer system started later counts.
    const QString systemDefault
        = m_installed ? m_systemDefault : QPrinterInfo::defaultPrinterName();
    if (!systemDefault.isEmpty())
        return systemDefault;
    const QStringList installed = installedPrinterNames();
    return installed.isEmpty() ? QString() : installed.constFirst();
}

platform::Outcome PrinterChoice::openCurrentPrinter(QPrinter &printer) const
{
    const QString name = currentPrinterName();
    if (name.isEmpty())
        return platform::Outcome::failed(tr("no printer is installed"));
    // This lookup asks the system even when the list was given at construction, so a name the
    // system does not know fails here.
    if (QPrinterInfo::printerInfo(name).isNull())
        return platform::Outcome::failed(tr("the printer “%1” cannot be reached").arg(name));
    printer.setPrinterName(name);
    if (printer.printerName() != name)
        return platform::Outcome::failed(tr("the printer “%1” cannot be opened").arg(name));
    return platform::Outcome::done();
}

int preselectedPrinter(const QStringList &names, const QString &current)
{
    // With the names A, B, A and the current printer A this gives 2, while printerForChoice gives
    // 0; both entries carry the same name.
    return int(names.lastIndexOf(current));
}

int printerForChoice(const QStringList &names, const QString &choice)
{
    return int(names.indexOf(choice));
}

} // namespace printing
