// The window of an encrypted diary: a password set, the diary saved as an age file with its
// backup and recovery file; the passphrase asked at start-up, a wrong one told; removed again;
// the idle lock.
#include "crypto/ageformat.h"
#include "crypto/passphrasekey.h"
#include "editor/bulletedtextedit.h"
#include "mainwindow/passphrasedialog.h"
#include "recovery/backups.h"
#include "recovery/folders.h"
#include "recovery/recoveryfile.h"
#include "safekeepingfixture.h"
#include "support/windowfixture.h"
#include "sync/syncstate.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using mainwindow::PassphraseDialog;
using testing_support::answerNextMessageBox;
using testing_support::ModalSeen;
using testing_support::readFile;
using testing_support::whenModal;
using testing_support::writeFile;

// The right passphrase wherever a test needs one. It is typed into the dialogs as it stands and
// turned into UTF-8 where a key is derived from it directly.
const QString kPassphrase = QStringLiteral("a walk by the river");

// Types into the dialog's fields, as a person does, and presses OK; `prompt` gets its label.
void answer(PassphraseDialog *dialog, const QString &passphrase, QString *prompt = nullptr)
{
    // Read before OK is pressed, because the click ends the dialog. findChild without a name gives
    // the first label found, which holds the question.
    if (prompt)
        *prompt = dialog->findChild<QLabel *>()->text();
    auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    // The second field exists only where a new passphrase is set. Where one is asked for,
    // findChild returns null and the field is skipped, so this function serves both kinds of
    // dialog.
    for (const char *field : {"passphraseEdit", "repeatEdit"}) {
        if (auto *edit = dialog->findChild<QLineEdit *>(QString::fromLatin1(field))) {
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
            EXPECT_FALSE(ok->isEnabled()); // not before the passphrase is typed alike
            QTest::keyClicks(edit, passphrase);
        }
    }
    EXPECT_TRUE(ok->isEnabled());
    // The click may lead straight to a message box or another passphrase dialog. Callers therefore
    // queue the answer to what follows before they call this function.
    ok->click();
}

// Each test writes the diary first and starts the window afterwards. For an encrypted diary the
// answer to the passphrase dialog has to be queued before start(), since the question comes up
// during it.
class WindowPasswords : public testing_support::WindowOnDataFile
{
protected:
    void writeDiary(const QByteArray &bytes) { ASSERT_TRUE(writeFile(path, bytes)); }
    // One note on today's date, so that the day editor shows it right after start-up. Tests call
    // this again later to get the same notes for comparison with a saved file.
    QByteArray plainDiary() const
    {
        notes::NoteTable table;
        table.setNote(today(), QStringLiteral("as read"));
        return notes::writeDataFile(table, QString(), std::nullopt);
    }
    QAction *action(const char *name) const { return child<QAction>(name); }
    // Calendar > Save, and the wait for its end: the file is written off the window's thread.
    void save()
    {
        action("saveAction")->trigger();
        // A failed assertion in a helper leaves only the helper; the test itself goes on and is
        // marked as failed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->saveInProgress(); }, 10000));
    }
    void type(const QString &text)
    {
        dayEditor()->setFocus();
        QTest::keyClicks(dayEditor(), text);
    }
    // Worked out from the diary's path and the state folder, so that the tests can look for the
    // file without asking the window.
    QString recoveryPath() const
    {
        return recovery::recoveryFilePath(path, recovery::stateFolder());
    }
    // The name holds for one day's backup, so it is built with the same today() as the note in
    // plainDiary().
    QString backupPath() const
    {
        return QDir(recovery::backupFolder())
            .filePath(recovery::backupFileName(path, today(), notes::defaultDataFilePath()));
    }
    // Checks two things: the bytes are recognised as encrypted, and none of the given words can be
    // found in them. The trace adds the file's path to a failure, as one test checks several files
    // in turn.
    void expectSealed(const QString &file, const QList<QByteArray> &words)
    {
        SCOPED_TRACE(file.toStdString());
        const QByteArray bytes = readFile(file);
        EXPECT_TRUE(crypto::looksEncrypted(bytes));
        for (const QByteArray &word : words)
            EXPECT_FALSE(bytes.contains(word)) << word.toStdString();
    }
    void TearDown() override
    {
        // The window goes first, so that it can't write either file again after the removal.
        // Removing a file that was not made just returns false, which is ignored here.
        window.reset();
        QFile::remove(recoveryPath());
        QFile::remove(backupPath());
        WindowOnDataFile::TearDown();
    }
};

} // namespace

TEST_F(WindowPasswords, ThreeMenuItemsWithAccessKeysOfTheirOwn)
{
    writeDiary(plainDiary());
    start();
    QSet<QChar> keys;
    for (QAction *item : child<QMenu>("calendarMenu")->actions()) {
        // Items without an ampersand, such as separators, have no access key and are passed over.
        const qsizetype amp = item->text().indexOf(u'&');
        if (amp < 0)
            continue;
        // Lower case, because access keys ignore case. "Set Pass&word..." gives w, and a second
        // item with &W or &w would fail the test.
        const QChar key = item->text()[amp + 1].toLower();
        EXPECT_FALSE(keys.contains(key)) << item->text().toStdString();
        keys.insert(key);
    }
    EXPECT_EQ(action("setPasswordAction")->text(), QStringLiteral("Set Pass&word..."));
    // The ampersand is taken out before comparing, so the access keys of these two items may be
    // chosen freely as long as the loop above finds no clash.
    EXPECT_EQ(QString(action("changePasswordAction")->text()).remove(u'&'),
        QStringLiteral("Change Password..."));
    EXPECT_EQ(QString(action("removePasswordAction")->text()).remove(u'&'),
        QStringLiteral("Remove Password..."));
    // With a plain diary there is only a password to set; the other two items need one that
    // exists.
    EXPECT_TRUE(action("setPasswordAction")->isEnabled());
    EXPECT_FALSE(action("changePasswordAction")->isEnabled());
    EXPECT_FALSE(action("removePasswordAction")->isEnabled());
}

// Follows the three places where notes reach the disk: the diary, its daily backup and the
// recovery file. A word typed before the password, one typed after the save and the note read at
// the start must not be readable in them.
TEST_F(WindowPasswords, APasswordSetMakesEveryFileOfTheDiaryAnAgeFile)
{
    writeDiary(plainDiary());
    startActive();
    type(QStringLiteral("secret "));
    QString warning;
    whenModal<PassphraseDialog>([&](PassphraseDialog *dialog) {
        warning = dialog->findChild<QLabel *>(QStringLiteral("lostPassphraseWarning"))->text();
        answer(dialog, kPassphrase);
    });
    action("setPasswordAction")->trigger();
    EXPECT_EQ(warning,
        QStringLiteral("Without the passphrase nobody, including you, can read this diary again."));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("\U0001F512")));
    // Setting the password changes nothing on the disk yet: the diary stays plain until the next
    // Save, so the window counts as modified.
    EXPECT_TRUE(window->isWindowModified());
    save();
    expectSealed(path, {"secret", "as read"});
    expectSealed(backupPath(), {"as read"}); // the file as it was, plain on the disk
    // Typed after the save, so there are unsaved changes again and a recovery file gets written.
    // It comes by itself a little later, hence the wait.
    type(QStringLiteral("words "));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(recoveryPath()); }, 5000));
    expectSealed(recoveryPath(), {"secret", "words", "as read"});
    EXPECT_FALSE(action("setPasswordAction")->isEnabled());
    EXPECT_TRUE(action("removePasswordAction")->isEnabled());
}

// Start-up and removal both ask for the passphrase. After a removal and a save the file must hold
// the same records as a diary that never was encrypted.
TEST_F(WindowPasswords, StartUpAsksThePassphraseAgainAfterAWrongOneThenRemoveWritesPlainText)
{
    const auto key = crypto::PassphraseKey::derive(kPassphrase.toUtf8(), 10);
    writeDiary(key->encrypt(plainDiary()));
    QString prompt;
    ModalSeen wrong;
    whenModal<PassphraseDialog>([&](PassphraseDialog *dialog) {
        // Both answers are queued before the wrong passphrase is sent: OK leads to the message
        // that it is wrong, and that message to a second passphrase dialog, all within the outer
        // click.
        answerNextMessageBox(QMessageBox::Ok, &wrong);
        whenModal<PassphraseDialog>([&](PassphraseDialog *again) { answer(again, kPassphrase); });
        answer(dialog, QStringLiteral("a walk by the sea"), &prompt);
    });
    start();
    EXPECT_EQ(prompt, QStringLiteral("Passphrase for DendraCal2.cal"));
    EXPECT_TRUE(wrong.text.contains(QStringLiteral("wrong"))) << wrong.text.toStdString();
    EXPECT_EQ(dayEditor()->toPlainText(), QStringLiteral("as read"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("\U0001F512")));

    // Removal asks twice: for the passphrase, then for a Yes in a message box.
    whenModal<PassphraseDialog>([&](PassphraseDialog *dialog) {
        answerNextMessageBox(QMessageBox::Yes);
        answer(dialog, kPassphrase);
    });
    action("removePasswordAction")->trigger();
    EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("\U0001F512")));
    save();
    // Compared without the geometry part, which the window writes for itself and plainDiary()
    // leaves out.
    EXPECT_EQ(testing_support::afterGeometry(readFile(path)),
        testing_support::afterGeometry(plainDiary()));
}

TEST_F(WindowPasswords, ADamagedFileIsToldAndKeptAndItsBackupOffered)
{
    const auto key = crypto::PassphraseKey::derive(kPassphrase.toUtf8(), 10);
    QByteArray damaged = key->encrypt(plainDiary());
    // Flips the lowest bit of the last byte but one. The header stays intact, so the passphrase is
    // accepted and only the contents fail their check, which is what tells damage from a wrong
    // passphrase.
    damaged[damaged.size() - 2] = static_cast<char>(damaged[damaged.size() - 2] ^ 1);
    writeDiary(damaged);
    notes::NoteTable older;
    older.setNote(today(), QStringLiteral("from the backup"));
    ASSERT_TRUE(QDir().mkpath(recovery::backupFolder()));
    // Encrypted with the same key, so the passphrase typed once opens the backup too; no second
    // passphrase dialog is expected.
    ASSERT_TRUE(writeFile(
        backupPath(), key->encrypt(notes::writeDataFile(older, QString(), std::nullopt))));
    whenModal<PassphraseDialog>([&](PassphraseDialog *dialog) { answer(dialog, kPassphrase); });
    ModalSeen told;
    answerNextMessageBox(QMessageBox::Yes, &told);
    start();
    EXPECT_TRUE(told.text.contains(QStringLiteral("damaged"))) << told.text.toStdString();
    EXPECT_FALSE(told.text.contains(QStringLiteral("wrong")));
    EXPECT_EQ(dayEditor()->toPlainText(), QStringLiteral("from the backup"));
    // Save asks before it replaces the damaged file; No leaves it as it is.
    answerNextMessageBox(QMessageBox::No);
    // With No as the answer there is nothing to write, and the file must still be the damaged one
    // byte for byte.
    save();
    EXPECT_EQ(readFile(path), damaged);
}

// The warning belongs to the session and not to the kind of export: it comes before the first
// export, and the PDF export that follows goes straight to its own question.
TEST_F(WindowPasswords, AnExportOfAnEncryptedDiarySaysOnceThatItIsNotEncrypted)
{
    const auto key = crypto::PassphraseKey::derive(kPassphrase.toUtf8(), 10);
    writeDiary(key->encrypt(plainDiary()));
    whenModal<PassphraseDialog>([&](PassphraseDialog *dialog) { answer(dialog, kPassphrase); });
    start();
    ModalSeen first;
    ModalSeen second;
    // The answers are used in the order they are queued: the warning takes the first, the export
    // dialog the second.
    answerNextMessageBox(QMessageBox::Ok, &first);
    answerNextMessageBox(QMessageBox::Cancel); // the export dialog, closed
    action("exportAction")->trigger();
    EXPECT_TRUE(first.text.contains(QStringLiteral("not"))) << first.text.toStdString();
    EXPECT_TRUE(first.text.contains(QStringLiteral("plain text"))) << first.text.toStdString();
    answerNextMessageBox(QMessageBox::Cancel, &second); // straight to the PDF's question
    action("savePdfAction")->trigger();
    EXPECT_TRUE(second.shown);
    EXPECT_FALSE(second.text.contains(QStringLiteral("plain text"))) << second.text.toStdString();
}

TEST(IdleLock, WritesTheRecoveryFileHidesTheNotesAndAsksThePassphraseAgain)
{
    using namespace std::chrono_literals;
    safekeepingtest::Fixture f;
    const auto key = crypto::PassphraseKey::derive(kPassphrase.toUtf8(), 10);
    ASSERT_TRUE(writeFile(f.dataFile, key->encrypt(f.fileBytes)));
    // The window takes ownership of its central widget, so this is not deleted here. It stands in
    // for the notes that the lock has to hide.
    auto *notes = new QWidget;
    f.window.setCentralWidget(notes);
    whenModal<PassphraseDialog>([&](PassphraseDialog *dialog) { answer(dialog, kPassphrase); });
    const auto opened = f.start();
    f.read(*opened);
    ASSERT_TRUE(opened->file().isEncrypted());
    opened->idleLock().setDelay(50ms);
    opened->idleLock().setEnabled(true);
    // Leaves an unsaved change, without which there would be nothing for the lock to put into a
    // recovery file.
    f.type("typed before the lock");

    bool hiddenWhenAsked = false;
    QByteArray recoveryWhenAsked;
    bool askedAgain = false;
    whenModal<PassphraseDialog>([&](PassphraseDialog *dialog) {
        // The state is recorded while the dialog is up, since the notes are shown again after
        // unlocking and the recovery file may change by then.
        hiddenWhenAsked = notes->isHidden();
        recoveryWhenAsked = readFile(opened->file().recoveryPath());
        answerNextMessageBox(QMessageBox::Ok);
        whenModal<PassphraseDialog>([&](PassphraseDialog *again) {
            askedAgain = true;
            answer(again, kPassphrase);
        });
        answer(dialog, QStringLiteral("a walk by the sea"));
    });
    // Both conditions are needed: the notes are also visible before the lock sets in, and
    // askedAgain is set just before the right passphrase is typed, while they are still hidden.
    ASSERT_TRUE(QTest::qWaitFor([&] { return askedAgain && !notes->isHidden(); }, 5000));
    EXPECT_TRUE(hiddenWhenAsked);
    EXPECT_TRUE(crypto::looksEncrypted(recoveryWhenAsked));
    EXPECT_FALSE(recoveryWhenAsked.contains("typed before the lock"));
    // With a delay of 50 ms the lock could soon set in again and open a dialog that nobody
    // answers.
    opened->idleLock().setEnabled(false);
    opened->discardChanges();
}

TEST(OtherCopyPassphrase, ASaveOverACopyOfAnotherPassphraseAsksForItThenMerges)
{
    safekeepingtest::Fixture f;
    const QByteArray ours = kPassphrase.toUtf8();
    ASSERT_TRUE(
        writeFile(f.dataFile, crypto::PassphraseKey::derive(ours, 10)->encrypt(f.fileBytes)));
    whenModal<PassphraseDialog>([&](PassphraseDialog *dialog) { answer(dialog, kPassphrase); });
    const auto opened = f.start();
    f.read(*opened);
    f.type("typed here");
    // Elsewhere the diary got another passphrase and a note on another day.
    notes::NoteTable theirs = f.notes();
    // Another day than the one typed here, so the merge can keep both notes as they are.
    theirs.setCell(9, 23, 2002, QStringLiteral("written elsewhere"));
    ASSERT_TRUE(writeFile(f.dataFile,
        crypto::PassphraseKey::derive("changed elsewhere", 10)
            ->encrypt(notes::writeDataFile(theirs, QStringLiteral("milk"), std::nullopt))));

    QString prompt;
    ModalSeen merged;
    // Four windows follow one another inside save(): the question, the message about the wrong
    // passphrase, the question again and the report of the merge. Each answer is queued before the
    // click that leads to its window.
    whenModal<PassphraseDialog>([&](PassphraseDialog *dialog) {
        answerNextMessageBox(QMessageBox::Ok); // the wrong one, told
        whenModal<PassphraseDialog>([&](PassphraseDialog *again) {
            answerNextMessageBox(QMessageBox::Ok, &merged); // what the merge took in
            answer(again, QStringLiteral("changed elsewhere"));
        });
        answer(dialog, QStringLiteral("not this one either"), &prompt);
    });
    ASSERT_TRUE(opened->save());
    EXPECT_TRUE(prompt.contains(QStringLiteral("another passphrase"))) << prompt.toStdString();
    EXPECT_TRUE(merged.shown);
    // Saved with this session's passphrase, both days in it.
    const crypto::PassphraseKey::Opened saved
        = crypto::PassphraseKey::open(readFile(f.dataFile), ours);
    ASSERT_EQ(saved.refusal, crypto::Refusal::None);
    EXPECT_TRUE(saved.plain.contains("typed here"));
    EXPECT_TRUE(saved.plain.contains("written elsewhere"));
}

TEST_F(WindowPasswords, ASyncFolderForAnEncryptedDiaryIsSetOnlyAfterThePlainTextWarning)
{
    const auto key = crypto::PassphraseKey::derive(kPassphrase.toUtf8(), 10);
    writeDiary(key->encrypt(plainDiary()));
    whenModal<PassphraseDialog>([&](PassphraseDialog *dialog) { answer(dialog, kPassphrase); });
    start();
    const QString folder = dir.filePath(QStringLiteral("sync"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder chosen, then the warning answered with `button` (its text).
    const auto choose = [&](const QString &button) {
        QString warning;
        // The message box is awaited from inside the file dialog's answer, because it appears once
        // the folder is accepted. trigger() returns after both are closed, so `warning` is filled
        // by then.
        whenModal<QFileDialog>([&](QFileDialog *dialog) {
            whenModal<QMessageBox>([&](QMessageBox *box) {
                warning = box->text();
                // The button is found by its text, ampersand included, as "&Sync in Plain Text" is
                // no standard button.
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == button)
                        b->click();
            });
            dialog->setDirectory(folder);
            // QFileDialog::accept() is protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        action("syncFolderAction")->trigger();
        return warning;
    };
    // Cancel must leave the folder empty; the second round, which agrees, finds .ics files there
    // as soon as the action returns.
    const QString warning = choose(QStringLiteral("Cancel"));
    EXPECT_TRUE(warning.contains(QStringLiteral("plain text"))) << warning.toStdString();
    EXPECT_TRUE(QDir(folder).isEmpty()) << "no sync before the answer";
    choose(QStringLiteral("&Sync in Plain Text"));
    EXPECT_FALSE(QDir(folder).entryList({QStringLiteral("*.ics")}, QDir::Files).isEmpty());
}

TEST_F(WindowPasswords, APasswordSetOnADiaryWithASyncFolderSaysTheFolderKeepsPlainText)
{
    writeDiary(plainDiary());
    const QString folder = dir.filePath(QStringLiteral("sync"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder is recorded before the window starts, under the diary's own path, so the window
    // finds it as one chosen in an earlier session.
    ASSERT_TRUE(syncfolder::StateFiles(recovery::stateFolder(), path).setFolder(folder).ok());
    startActive();
    ModalSeen told;
    whenModal<PassphraseDialog>([&](PassphraseDialog *dialog) {
        answerNextMessageBox(QMessageBox::Ok, &told);
        answer(dialog, kPassphrase);
    });
    action("setPasswordAction")->trigger();
    EXPECT_TRUE(told.shown);
    EXPECT_TRUE(told.text.contains(QStringLiteral("plain text"))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QDir::toNativeSeparators(folder))) << told.text.toStdString();
}
