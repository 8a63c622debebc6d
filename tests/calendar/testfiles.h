// A test's own reads and writes of the files around the writer under test, done directly with
// QFile so that they do not go through what is tested.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <gtest/gtest.h>

namespace calendar_tests {

// The file's bytes, or "<unreadable>" when it cannot be opened.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// An access ACL as the kernel stores it in "system.posix_acl_access": u::rw-, u:`user`:rw-,
// g::r--, m::rw-, o::---.
inline QByteArray aclLettingInUser(quint32 user)
{
    const auto entry = [](quint16 tag, quint16 perm, quint32 id) {
        QByteArray e(8, '\0');
        qToLittleEndian(tag, e.data());
        qToLittleEndian(perm, e.data() + 2);
        qToLittleEndian(id, e.data() + 4);
        return e;
    };
    QByteArray acl(4, '\0');
    qToLittleEndian(quint32(2), acl.data());
    return acl + entry(0x01, 6, ~0u) + entry(0x02, 6, user) + entry(0x04, 4, ~0u)
        + entry(0x10, 6, ~0u) + entry(0x20, 0, ~0u);
}

} // namespace calendar_tests
