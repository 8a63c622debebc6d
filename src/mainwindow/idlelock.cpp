// The idle lock: input restarts the wait; the lock hides the notes until the passphrase.
#include "idlelock.h"

#include "calendar/calendarfile.h"
#include "passwords.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>

namespace mainwindow {

IdleLock::IdleLock(QMainWindow &window, calendar::CalendarFile &file, Passwords &passwords)
    : m_window(window)
    , m_file(file)
    , m_passwords(passwords)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kIdleLockDelay);
    connect(&m_timer, &QTimer::timeout, this, &IdleLock::lock);
}

void IdleLock::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        qApp->installEventFilter(this);
        m_timer.start();
    } else {
        qApp->removeEventFilter(this);
        m_timer.stop();
    }
}

bool IdleLock::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        if (!m_locked)
            m_timer.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void IdleLock::lock()
{
    if (!m_file.isEncrypted() || m_locked)
        return;
    m_locked = true;
    // What is unsaved is on the disk, encrypted, before the notes go out of sight.
    (void)m_file.writeRecoveryNow(); // a failure is told by the recovery writer's own signal
    QWidget *notes = m_window.centralWidget();
    if (notes)
        notes->hide();
    while (!m_passwords.confirmCurrent()) {
        // Cancel leaves the notes hidden; the passphrase is asked again at once, as nothing
        // else in the window may be used meanwhile.
    }
    if (notes)
        notes->show();
    m_locked = false;
    m_timer.start();
}

} // namespace mainwindow
