// Reads a PDF file back with poppler's command-line tools, each run with a time limit.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

inline bool popplerInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The tool's standard output, or an empty text when it failed or took longer than 20 seconds.
inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(2000);
        return {};
    }
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

inline QString pdfText(const QString &path)
{
    return runTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// The value of one pdfinfo line, such as "Pages" or "Page size".
inline QString pdfInfo(const QString &path, const QString &key)
{
    for (const QString &line : runTool(QStringLiteral("pdfinfo"), {path}).split(u'\n'))
        if (line.startsWith(key + u':'))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

// The words of the text in reading order, whatever the layout.
inline QStringList pdfWords(const QString &path)
{
    return runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}
