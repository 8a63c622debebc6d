// IdleLock: Calendar > Lock When Idle, off by default. After a while without input, an
// encrypted diary's window writes the recovery file, hides the notes and asks for the
// passphrase again.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class QMainWindow;

namespace calendar {
class CalendarFile;
}

namespace mainwindow {

class Passwords;

// How long the window waits without input before it locks.
inline constexpr std::chrono::minutes kIdleLockDelay{10};

class IdleLock : public QObject
{
    Q_OBJECT
public:
    IdleLock(QMainWindow &window, calendar::CalendarFile &file, Passwords &passwords);

    bool isEnabled() const { return m_enabled; }
    // A shorter wait, for the tests.
    void setDelay(std::chrono::milliseconds delay) { m_timer.setInterval(delay); }

public slots:
    void setEnabled(bool enabled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lock();

    QMainWindow &m_window;
    calendar::CalendarFile &m_file;
    Passwords &m_passwords;
    QTimer m_timer;
    bool m_enabled = false;
    bool m_locked = false;
};

} // namespace mainwindow
