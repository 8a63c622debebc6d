// PrinterChoice: the printer that printing goes to, among the installed ones.
#pragma once

#include "platform/outcome.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;

namespace printing {

// The system's default printer until one is chosen, or the first installed one when the
// system names no default; a choice lasts as long as this object, which the printing commands
// keep while the program runs.
class PrinterChoice
{
    Q_DECLARE_TR_FUNCTIONS(printing)
public:
    // The installed printers are the system's.
    PrinterChoice() = default;
    // The installed printers and the system's default are the given ones, for tests.
    explicit PrinterChoice(QStringList installed, QString systemDefault = QString())
        : m_installed(std::move(installed))
        , m_systemDefault(std::move(systemDefault))
    { }

    // Device names of the installed printers, in the order in which the system lists them.
    QStringList installedPrinterNames() const;

    // The current printer's device name: until one is chosen, the system's default printer or
    // else the first installed one; empty when there is none.
    QString currentPrinterName() const;
    void setCurrentPrinterName(const QString &name) { m_current = name; }

    // Points the printer at the current printer. Fails when there is no current printer or
    // the printer system cannot reach it; Qt would keep a printer that it cannot switch to on
    // its previous queue.
    platform::Outcome openCurrentPrinter(QPrinter &printer) const;

private:
    std::optional<QStringList> m_installed;
    QString m_systemDefault;
    std::optional<QString> m_current;
};

// The entry to select when the list opens: the last one named exactly like the current
// printer, or -1.
int preselectedPrinter(const QStringList &names, const QString &current);

// The printer that a choice in the list stands for: the first one named exactly so, or -1.
int printerForChoice(const QStringList &names, const QString &choice);

} // namespace printing
