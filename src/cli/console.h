// The terminal of `dendra`: standard output for what scripts read, standard error for the
// reasons, and whether each is a terminal (no question is asked of a pipe).
#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <cstdio>

namespace cli {

class Console
{
public:
    Console();

    QTextStream &out() { return m_out; }
    // "dendra: message" and a line end on standard error.
    void error(const QString &message);
    // Text on standard error as it is (a usage, a help asked for wrongly).
    void errorText(const QString &text);

    bool inputIsTerminal() const { return m_inputIsTerminal; }
    bool outputIsTerminal() const { return m_outputIsTerminal; }
    // Standard input to its end.
    QByteArray readAllInput();
    // One line typed on the terminal, without its line end; empty at the end of input.
    QString readLine();

private:
    QTextStream m_out;
    QTextStream m_err;
    bool m_inputIsTerminal = false;
    bool m_outputIsTerminal = false;
};

// Yes, or its first letter, in English or in the language the program speaks: the answer to a
// question asked on the terminal.
bool isYes(const QString &answer);

} // namespace cli
