// The passphrase from a descriptor or from the terminal with its echo off.
#include "passphrase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace cli {

namespace {

// One line from `fd`, without its line end; false when nothing could be read.
bool readLine(int fd, QByteArray &line)
{
    line.clear();
    bool any = false;
    for (char c;;) {
        const ssize_t got = ::read(fd, &c, 1); // a byte at a time: what follows stays unread
        // A signal can interrupt the wait for input; that is no end of input, so the same byte is
        // asked for again.
        if (got < 0 && errno == EINTR)
            continue;
        // End of input after at least one byte still makes a line: "abc" with no newline gives
        // "abc". Before any byte it is a failure, which keeps it apart from an empty line, read as
        // true with nothing in it.
        if (got <= 0)
            return any;
        any = true;
        if (c == '\n')
            break;
        line.append(c);
    }
    // From "abc\r\n" the loop leaves "abc\r"; the CR would otherwise count as part of the
    // passphrase.
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

} // namespace

std::optional<QByteArray> PassphraseSource::ask(const QString &prompt, QString &error)
{
    QByteArray line;
    if (m_fd >= 0) {
        if (!readLine(m_fd, line)) {
            error = QCoreApplication::translate(
                "cli", "no passphrase could be read from descriptor %1")
                        .arg(m_fd);
            return std::nullopt;
        }
        return line;
    }
    // The terminal itself, not standard input or output, so either can be redirected while the
    // passphrase is typed.
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) {
        error = QCoreApplication::translate("cli",
            "the diary is encrypted: type its passphrase on a terminal, or give it with "
            "--passphrase-fd");
        return std::nullopt;
    }
    termios before{};
    const bool canHide = ::tcgetattr(tty, &before) == 0;
    if (canHide) {
        termios hidden = before;
        hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // The Enter that ends the line is still echoed, so later output starts on a new line
        // although the letters stay hidden.
        hidden.c_lflag |= ECHONL;
        ::tcsetattr(tty, TCSAFLUSH, &hidden);
    }
    const QByteArray shown = prompt.toLocal8Bit();
    const bool prompted = ::write(tty, shown.constData(), size_t(shown.size())) == shown.size();
    const bool read = prompted && readLine(tty, line);
    // Restored before the result is looked at, so a failed prompt or read leaves the terminal
    // echoing as before too.
    if (canHide)
        ::tcsetattr(tty, TCSAFLUSH, &before);
    ::close(tty);
    if (!read) {
        error = QCoreApplication::translate("cli", "no passphrase was typed");
        return std::nullopt;
    }
    return line;
}

platform::Outcome unlockDiary(calendar::CalendarFile &file, PassphraseSource &source)
{
    const QString prompt = QCoreApplication::translate("cli", "Passphrase for %1: ")
                               .arg(QFileInfo(file.dataFile()).fileName());
    crypto::Refusal refusal = crypto::Refusal::WrongPassphrase;
    // The loop runs at least once, so `refusal` always comes from unlock() below. Only a wrong
    // passphrase leads to another round; for a damaged header, say, typing again would change
    // nothing. After the last wrong one, WrongPassphrase stays and is the reason reported.
    for (int attempt = 0; attempt < (source.isTerminal() ? 3 : 1); ++attempt) {
        QString error;
        const std::optional<QByteArray> passphrase = source.ask(prompt, error);
        if (!passphrase)
            return platform::Outcome::failed(error);
        refusal = file.unlock(*passphrase);
        if (refusal != crypto::Refusal::WrongPassphrase)
            break;
    }
    if (refusal == crypto::Refusal::None)
        return platform::Outcome::done();
    return platform::Outcome::failed(
        QStringLiteral("%1: %2").arg(file.dataFile(), crypto::reasonFor(refusal)));
}

std::optional<QByteArray> newPassphrase(
    const QString &dataFile, PassphraseSource &source, QString &error)
{
    std::optional<QByteArray> passphrase
        = source.ask(QCoreApplication::translate("cli", "New passphrase for %1: ")
                         .arg(QFileInfo(dataFile).fileName()),
            error);
    if (!passphrase)
        return std::nullopt;
    // ask() takes an empty line as a valid answer, so an empty passphrase has to be refused here.
    if (passphrase->isEmpty()) {
        error = QCoreApplication::translate("cli", "the passphrase is empty");
        return std::nullopt;
    }
    // From a descriptor one line is enough, and whatever follows it stays unread.
    if (source.isTerminal()) {
        const std::optional<QByteArray> again
            = source.ask(QCoreApplication::translate("cli", "Type it again: "), error);
        if (!again)
            return std::nullopt;
        if (*again != *passphrase) {
            error = QCoreApplication::translate("cli", "the two passphrases typed differ");
            return std::nullopt;
        }
    }
    return passphrase;
}

} // namespace cli
