// dendra with an encrypted diary: encrypt and decrypt, the passphrase from a descriptor or
// typed on a terminal without echo, and a broken file that writes nothing.
#include "crypto/ageformat.h"
#include "dendrarun.h"
#include "support/agetool.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using cli_tests::DendraHome;

// Drives the program through encrypting, reading, changing and decrypting a diary, with the
// passphrase sent as a line on standard input or typed on a pseudo-terminal. The fixture writes
// one note, keeps the plain bytes and then encrypts the file in place, so each test starts from an
// encrypted diary and can compare what it decrypts with those bytes.
const QByteArray kPassphrase = "a walk by the river\n";
// Descriptor 0 is standard input. The option stands before the command, and as the passphrase
// takes up the input, the text for add has to come as arguments.
const QStringList kFromStdin{QStringLiteral("--passphrase-fd"), QStringLiteral("0")};

class EncryptedDiary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(home.run({QStringLiteral("add"), QStringLiteral("--date"),
                               QStringLiteral("2002-09-22"), QStringLiteral("a secret")})
                      .status,
            0);
        // Read between add and encrypt: these are the bytes that every decryption must give back
        // exactly.
        plain = home.read();
        const cli_tests::Ran encrypted
            = home.run(kFromStdin + QStringList{QStringLiteral("encrypt")}, kPassphrase);
        // A fatal failure in SetUp() keeps the test body from running, so no test works on a diary
        // that was left plain.
        ASSERT_EQ(encrypted.status, 0) << encrypted.err.toStdString();
    }
    DendraHome home;
    QByteArray plain;
};

} // namespace

TEST_F(EncryptedDiary, EncryptWritesAnAgeFileThatEveryCommandOpensWithThePassphrase)
{
    EXPECT_TRUE(crypto::looksEncrypted(home.read()));
    EXPECT_FALSE(home.read().contains("secret"));
    const cli_tests::Ran shown
        = home.run(kFromStdin + QStringList{QStringLiteral("show"), QStringLiteral("2002-09-22")},
            kPassphrase);
    EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
    EXPECT_EQ(shown.out, QStringLiteral("a secret\n"));
    // add has to decrypt the diary and save it encrypted again; a plain save would leave the new
    // word readable in the file.
    const cli_tests::Ran added = home.run(
        kFromStdin + QStringList{QStringLiteral("add"), QStringLiteral("more")}, kPassphrase);
    EXPECT_EQ(added.status, 0) << added.err.toStdString();
    EXPECT_FALSE(home.read().contains("more"));

    const cli_tests::Ran wrong
        = home.run(kFromStdin + QStringList{QStringLiteral("show")}, "a walk by the sea\n");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("the passphrase is wrong")))
        << wrong.err.toStdString();
    // Nothing to read it from: no terminal, no descriptor.
    const cli_tests::Ran none = home.run({QStringLiteral("show")});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.err.contains(QStringLiteral("--passphrase-fd"))) << none.err.toStdString();
}

TEST_F(EncryptedDiary, DecryptGivesThePlainFileOnlyWhenAllOfItIsAuthenticated)
{
    const cli_tests::Ran out
        = home.run(kFromStdin + QStringList{QStringLiteral("decrypt")}, kPassphrase);
    ASSERT_EQ(out.status, 0) << out.err.toStdString();
    // Without -o the plain text goes to standard output, which Ran holds as a QString, so it is
    // turned back into UTF-8 for the comparison.
    EXPECT_EQ(out.out.toUtf8(), plain);

    const QString written = home.path(QStringLiteral("plain.cal"));
    ASSERT_EQ(
        home.run(kFromStdin + QStringList{QStringLiteral("decrypt"), QStringLiteral("-o"), written},
                kPassphrase)
            .status,
        0);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), plain);
    // Qt gives each class of users a hex digit, 0x0070 for the group and 0x0007 for others, so the
    // mask is hexadecimal although the mode 0600 is octal.
    EXPECT_EQ(file.permissions() & 0x0077, QFileDevice::Permissions()); // 0600: none for others

    // One byte less leaves the header whole and the passphrase right, so the damage shows only
    // when the end of the encrypted data is checked.
    QByteArray broken = home.read();
    broken.chop(1);
    home.write(broken);
    const QString notWritten = home.path(QStringLiteral("not.cal"));
    const cli_tests::Ran refused = home.run(
        kFromStdin + QStringList{QStringLiteral("decrypt"), QStringLiteral("-o"), notWritten},
        kPassphrase);
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(crypto::reasonFor(crypto::Refusal::LastChunkDamaged)))
        << refused.err.toStdString();
    // The refusal must come before the output file is made, so that no partial diary is left
    // there.
    EXPECT_FALSE(QFileInfo::exists(notWritten));
    const cli_tests::Ran toStdout
        = home.run(kFromStdin + QStringList{QStringLiteral("decrypt")}, kPassphrase);
    EXPECT_EQ(toStdout.status, 1);
    // The same holds for standard output, where text once printed could not be taken back.
    EXPECT_TRUE(toStdout.out.isEmpty());
    EXPECT_EQ(home.read(), broken);
}

TEST_F(EncryptedDiary, DecryptInPlaceSavesPlainTextAgain)
{
    const cli_tests::Ran decrypted = home.run(
        kFromStdin + QStringList{QStringLiteral("decrypt"), QStringLiteral("--in-place")},
        kPassphrase);
    ASSERT_EQ(decrypted.status, 0) << decrypted.err.toStdString();
    EXPECT_EQ(home.read(), plain);
    // No passphrase is given here, so this works only if the file is plain again.
    EXPECT_EQ(home.run({QStringLiteral("show"), QStringLiteral("2002-09-22")}).out,
        QStringLiteral("a secret\n"));
}

TEST_F(EncryptedDiary, OnATerminalThePassphraseIsAskedWithoutEcho)
{
    if (!test_support::terminalsAvailable())
        GTEST_SKIP() << "no pseudo-terminal can be had here";
    // The last argument makes the helper run dendra on the terminal. trimmed() takes the line end
    // off the passphrase, so that the search for an echo below looks for the words alone.
    const test_support::AgeRun run
        = test_support::runAge({QStringLiteral("--file"), home.dataFile(), QStringLiteral("show"),
                                   QStringLiteral("2002-09-22")},
            kPassphrase.trimmed(), QStringLiteral(DENDRA_BINARY));
    EXPECT_EQ(run.exitCode, 0) << run.terminal.toStdString();
    EXPECT_TRUE(run.terminal.contains("Passphrase for diary.cal: ")) << run.terminal.toStdString();
    EXPECT_TRUE(run.terminal.contains("a secret"));
    EXPECT_FALSE(run.terminal.contains(kPassphrase.trimmed())) << run.terminal.toStdString();
}
