// Passwords: the window's side of the diary's encryption: the passphrase asked at start-up
// and for a copy changed elsewhere, Set, Change and Remove Password, and the word that an
// export is not encrypted.
#pragma once

#include "calendar/calendarfile.h"
#include "passphrasedialog.h"

#include <QObject>
#include <optional>

class QWidget;

namespace mainwindow {

class Passwords : public QObject
{
    Q_OBJECT
public:
    Passwords(QWidget &window, calendar::CalendarFile &file, QObject *parent = nullptr);

    // Start-up, the data file encrypted: asks its passphrase until it opens, a wrong one told
    // as such. A damaged file is told (and never replaced without asking), and its newest
    // backup offered. False on Cancel: the program ends, having touched nothing.
    bool openAtStartUp();
    // A Save found the copy on disk encrypted with another passphrase: asks for it. False on
    // Cancel.
    bool askForOtherCopy();
    // Before an export or a PDF of an encrypted diary: says, once in a run, that the result
    // is not encrypted.
    void tellResultNotEncrypted();

    // The lock sign the title carries while the diary is encrypted, else empty.
    QString titleSign() const;
    // Asks the passphrase in use, until it is the right one, a wrong one told; false on
    // Cancel.
    bool confirmCurrent();

public slots:
    // Calendar > Set Password..., Change Password..., Remove Password...
    void setPassword();
    void changePassword();
    void removePassword();

signals:
    // The diary is encrypted (from the next Save) or plain again.
    void encryptionChanged(bool encrypted);

private:
    // The passphrase typed, or none on Cancel.
    std::optional<QByteArray> ask(PassphraseDialog::Purpose purpose, const QString &prompt);
    // Chooses a new passphrase and makes it the diary's key.
    bool chooseNew();
    void warn(const QString &text);

    QWidget &m_window;
    calendar::CalendarFile &m_file;
    bool m_notEncryptedTold = false;
};

} // namespace mainwindow
