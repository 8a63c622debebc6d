// The terminal of `dendra`.
#include "console.h"

#include <QCoreApplication>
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

// Yes, or its first letter, in English or in the language the program speaks.
bool isYes(const QString &answer)
{
    const QString word = answer.trimmed();
    if (word.isEmpty())
        return false;
    for (const QString &yes : {QStringLiteral("yes"), QCoreApplication::translate("cli", "yes")})
        if (yes.startsWith(word, Qt::CaseInsensitive)
            && (word.size() == 1 || word.size() == yes.size()))
            return true;
    return false;
}

} // namespace cli
