// The current printer and the installed printers.
#include "currentprinter.h"

#include "platform/pagecanvas.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace printing {

namespace {
// While this holds a list, even an empty one, the system is not asked for its printers.
std::optional<QStringList> g_installedOverride;
std::optional<QString> g_current;
} // namespace

QStringList installedPrinterNames()
{
    if (g_installedOverride)
        return *g_installedOverride;
    QStringList names;
    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters())
        names << info.printerName();
    return names;
}

void setInstalledPrinterNames(std::optional<QStringList> names)
{
    g_installedOverride = std::move(names);
}

QString currentPrinterName()
{
    // Asked anew until a printer is chosen, so that a printer system started later counts.
    if (!g_current)
        return QPrinterInfo::defaultPrinterName();
    return *g_current;
}

void setCurrentPrinterName(const QString &name)
{
    // The name is not checked here. Even an empty one counts as a choice and ends the fallback to
    // the system's default; openCurrentPrinter then throws.
    g_current = name;
}

void openCurrentPrinter(QPrinter &printer)
{
    const QString name = currentPrinterName();
    if (name.isEmpty())
        throw platform::PrinterError("no printer is installed");
    if (QPrinterInfo::printerInfo(name).isNull())
        throw platform::PrinterError("the printer cannot be reached");
    printer.setPrinterName(name);
    // setPrinterName returns nothing, so reading the name back is the way to learn whether the
    // switch took place.
    if (printer.printerName() != name)
        throw platform::PrinterError("the printer cannot be opened");
}

int preselectedPrinter(const QStringList &names, const QString &current)
{
    // Differs from printerForChoice only when a name occurs twice: for A, B, A and the name A this
    // gives 2, the other gives 0.
    return int(names.lastIndexOf(current));
}

int printerForChoice(const QStringList &names, const QString &choice)
{
    return int(names.indexOf(choice));
}

} // namespace printing
