// The age command-line tool, run on a pseudo-terminal so that the passphrase is typed at its
// prompts as a person types it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace test_support {

struct AgeRun
{
    int exitCode = -1; // -1: it could not be started, or did not end in time
    QByteArray terminal; // what it wrote to the terminal (its prompts and errors)
};

// Whether a pseudo-terminal can be had here.
bool terminalsAvailable();
// Whether the age tool is installed and can be given a terminal to ask on.
bool ageAvailable();

// Runs `age` (or another program on a terminal: age-keygen, our own) with the arguments,
// typing `passphrase` and Enter at each passphrase prompt.
AgeRun runAge(const QStringList &arguments, const QByteArray &passphrase,
    const QString &program = QStringLiteral("age"));

// The file at `path` decrypted by `age -d` into `out`; the exit code.
AgeRun ageDecrypt(const QString &path, const QString &out, const QByteArray &passphrase);
// `age -p` of the file at `path` into `out`.
AgeRun ageEncrypt(const QString &path, const QString &out, const QByteArray &passphrase);

} // namespace test_support
