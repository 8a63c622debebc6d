// The terminal of `dendra`.
#include "console.h"

#include <QFile>
#include <unistd.h>

namespace cli {

Console::Console()
    : m_out(stdout)
    , m_err(stderr)
    , m_inputIsTerminal(::isatty(STDIN_FILENO) == 1)
    , m_outputIsTerminal(::isatty(STDOUT_FILENO) == 1)
{ }

void Console::error(const QString &message)
{
    m_out.flush(); // what was printed before the failure comes before its reason
    m_err << "dendra: " << message << '\n';
    m_err.flush();
}

void Console::errorText(const QString &text)
{
    m_out.flush();
    m_err << text;
    m_err.flush();
}

QByteArray Console::readAllInput()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

QString Console::readLine()
{
    m_out.flush();
    QTextStream in(stdin);
    return in.readLine();
}

} // namespace cli
