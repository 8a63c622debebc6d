// The age tool on a pseudo-terminal: forkpty, then the passphrase typed at each prompt.
#include "agetool.h"

#include <QStandardPaths>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace test_support {

bool terminalsAvailable()
{
    // A root without devpts mounted (a bare chroot) has /dev/ptmx but hands out no terminal.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return false;
    bool available = false;
    if (::grantpt(master) == 0 && ::unlockpt(master) == 0) {
        if (const char *name = ::ptsname(master)) {
            const int slave = ::open(name, O_RDWR | O_NOCTTY);
            available = slave >= 0;
            if (slave >= 0)
                ::close(slave);
        }
    }
    ::close(master);
    return available;
}

bool ageAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("age")).isEmpty() && terminalsAvailable();
}

AgeRun runAge(const QStringList &arguments, const QByteArray &passphrase, const QString &tool)
{
    AgeRun run;
    const QByteArray program = QStandardPaths::findExecutable(tool).toLocal8Bit();
    if (program.isEmpty())
        return run;
    std::vector<QByteArray> words{program};
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0)
        return run;
    if (child == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Each prompt names the passphrase (in either case) and ends in a colon ("Enter passphrase
    // (leave empty
    // ...):", "Confirm passphrase:"); each is answered once.
    qsizetype answered = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        pollfd fd{terminal, POLLIN, 0};
        if (::poll(&fd, 1, 200) > 0) {
            char buffer[4096];
            const ssize_t got = ::read(terminal, buffer, sizeof buffer);
            if (got <= 0)
                break; // the child closed the terminal: it has ended
            run.terminal.append(buffer, got);
        }
        const QByteArray seen = run.terminal.toLower();
        for (qsizetype at; (at = seen.indexOf("passphrase", answered)) >= 0;) {
            const qsizetype colon = seen.indexOf(':', at);
            const qsizetype lineEnd = seen.indexOf('\n', at);
            if (colon < 0 || (lineEnd >= 0 && lineEnd < colon)) {
                if (lineEnd < 0)
                    break; // the prompt is not whole yet
                answered = lineEnd; // a message, no prompt
                continue;
            }
            answered = colon + 1;
            const QByteArray typed = passphrase + '\n';
            if (::write(terminal, typed.constData(), typed.size()) != typed.size())
                break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            break;
        }
    }
    ::close(terminal);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (WIFEXITED(status) && std::chrono::steady_clock::now() <= deadline)
        run.exitCode = WEXITSTATUS(status);
    return run;
}

AgeRun ageDecrypt(const QString &path, const QString &out, const QByteArray &passphrase)
{
    return runAge({QStringLiteral("-d"), QStringLiteral("-o"), out, path}, passphrase);
}

AgeRun ageEncrypt(const QString &path, const QString &out, const QByteArray &passphrase)
{
    return runAge({QStringLiteral("-p"), QStringLiteral("-o"), out, path}, passphrase);
}

} // namespace test_support
