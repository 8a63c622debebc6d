// SIGTERM, SIGHUP and SIGINT turned into a Qt signal: the handler only writes the signal's
// number into a pipe, and a socket notifier reads it on the event loop, where the program may
// do what it likes (write the recovery file, then quit).
#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace recovery {

class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    // Catches the three signals while it lives; one at a time in a process.
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isActive() const { return m_notifier != nullptr; }

signals:
    void received(int signalNumber);

private:
    void readPipe();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace recovery
