// PrinterChoice: the printer that printing goes to, among the installed ones.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;

namespace printing {

// The system's default printer until one is chosen; a choice lasts as long as this object,
// which the printing commands keep while the program runs.
class PrinterChoice
{
public:
    // The installed printers are the system's.
    PrinterChoice() = default;
    // The installed printers are the given ones, for tests.
    explicit PrinterChoice(QStringList installed)
        : m_installed(std::move(installed))
    { }

    // Device names of the installed printers, in the order in which the system lists them.
    QStringList installedPrinterNames() const;

    // The current printer's device name: the system's default printer until one is chosen;
    // empty when there is none.
    QString currentPrinterName() const;
    void setCurrentPrinterName(const QString &name) { m_current = name; }

    // Points the printer at the current printer. Throws platform::PrinterError when there is
    // no current printer or the printer system cannot reach it; Qt would keep a printer that
    // it cannot switch to on its previous queue.
    void openCurrentPrinter(QPrinter &printer) const;

private:
    std::optional<QStringList> m_installed;
    std::optional<QString> m_current;
};

// The entry to select when the list opens: the last one named exactly like the current
// printer, or -1.
int preselectedPrinter(const QStringList &names, const QString &current);

// The printer that a choice in the list stands for: the first one named exactly so, or -1.
int printerForChoice(const QStringList &names, const QString &choice);

} // namespace printing
