// Where `dendra` takes the passphrase of an encrypted diary: the file descriptor given with
// --passphrase-fd, a line each, or the terminal, typed without echo. Never an argument or the
// environment, which other users and the shell's history may see.
#pragma once

#include "calendar/calendarfile.h"
#include "platform/outcome.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace cli {

class PassphraseSource
{
public:
    // `fd` below 0: the terminal.
    explicit PassphraseSource(int fd = -1)
        : m_fd(fd)
    { }

    // The next passphrase: a line from the descriptor, or typed at `prompt` on the terminal
    // without echo. None, with the reason in `error`, when there is nothing to read it from.
    std::optional<QByteArray> ask(const QString &prompt, QString &error);
    // A wrong passphrase can be typed again; a descriptor's is final.
    bool isTerminal() const { return m_fd < 0; }

private:
    int m_fd;
};

// The data file that load() found encrypted, opened with a passphrase from `source`: on a
// terminal asked again after a wrong one, three times in all.
platform::Outcome unlockDiary(calendar::CalendarFile &file, PassphraseSource &source);

// A new passphrase from `source`: on a terminal typed twice, alike.
std::optional<QByteArray> newPassphrase(
    const QString &dataFile, PassphraseSource &source, QString &error);

} // namespace cli
