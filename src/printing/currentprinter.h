// The program's current printer, which all printing goes to, and the installed printers.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;

namespace printing {

// Device names of the installed printers, in the order in which the system lists them.
QStringList installedPrinterNames();

// Replaces the system's list, for tests; nullopt returns to the system's list.
void setInstalledPrinterNames(std::optional<QStringList> names);

// The current printer's device name: the system's default printer until one is chosen; empty
// when there is none. A choice lasts until the program ends.
QString currentPrinterName();
void setCurrentPrinterName(const QString &name);

// Points the printer at the current printer. Throws platform::PrinterError when there is no
// current printer or the printer system cannot reach it; Qt would keep a printer that it
// cannot switch to on its previous queue.
void openCurrentPrinter(QPrinter &printer);

// The entry to select when the list opens: the last one named exactly like the current
// printer, or -1.
int preselectedPrinter(const QStringList &names, const QString &current);

// The printer that a choice in the list stands for: the first one named exactly so, or -1.
int printerForChoice(const QStringList &names, const QString &choice);

} // namespace printing
