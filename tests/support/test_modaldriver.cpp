// The modal-window driver that the GUI tests share: waits served in order, windows of other
// types passed over, a wait that ends with the window it was arranged beside, and the failures
// that keep a test from hanging in a window's loop.
#include "support/modaldriver.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

using testing_support::ModalSeen;
using testing_support::onNextModal;
using testing_support::whenModal;

namespace {

std::unique_ptr<QDialog> dialogNamed(const char *name)
{
    auto dialog = std::make_unique<QDialog>();
    dialog->setObjectName(QString::fromLatin1(name));
    return dialog;
}

} // namespace

TEST(ModalDriver, WaitsAreServedInOrderEachOnAWindowOfItsOwnAndNestedOnesInside)
{
    QStringList served;
    auto outer = dialogNamed("outer");
    auto inner = dialogNamed("inner");
    onNextModal([&](QWidget *modal) {
        served << modal->objectName();
        inner->exec(); // opened from inside the first window's action, as a click would
        static_cast<QDialog *>(modal)->accept();
    });
    onNextModal([&](QWidget *modal) {
        served << modal->objectName();
        static_cast<QDialog *>(modal)->reject();
    });
    outer->exec();
    EXPECT_EQ(served, (QStringList{QStringLiteral("outer"), QStringLiteral("inner")}));

    // The answer to a message box, with what it said.
    ModalSeen seen;
    testing_support::answerNextMessageBox(QMessageBox::No, &seen);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Save Changes"), QStringLiteral("Save?"),
        QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.exec(), QMessageBox::No);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, u"Save Changes");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
}

TEST(ModalDriver, AWaitForATypePassesOverOtherWindowsAndEndsWithTheWindowItWasBeside)
{
    auto dialog = dialogNamed("dialog");
    bool boxServed = false;
    // The dialog is up first and opens a message box: the wait for the box passes over it.
    QTimer::singleShot(0, dialog.get(), [&] {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Printer Error"), QStringLiteral("x"));
        box.exec();
        dialog->accept();
    });
    whenModal<QMessageBox>([&](QMessageBox *box) {
        boxServed = true;
        box->accept();
    });
    dialog->exec();
    EXPECT_TRUE(boxServed);

    // A wait beside a window that goes away is dropped quietly, and the next one is served.
    auto *gone = new QDialog;
    whenModal<QMessageBox>(
        [](QMessageBox *) { ADD_FAILURE() << "served after its window went"; }, {.besides = gone});
    delete gone;
    bool nextServed = false;
    onNextModal([&](QWidget *modal) {
        nextServed = true;
        static_cast<QDialog *>(modal)->reject();
    });
    QMessageBox later(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("later"));
    later.exec();
    EXPECT_TRUE(nextServed);
}

TEST(ModalDriver, AWindowLeftOpenOrOneThatNeverComesIsAFailureNotAHang)
{
    auto dialog = dialogNamed("dialog");
    QPointer<QWidget> window(dialog.get());
    EXPECT_NONFATAL_FAILURE(
        {
            onNextModal([](QWidget *) {}, {.mustClose = true});
            dialog->exec();
        },
        "stayed open");
    EXPECT_FALSE(dialog->isVisible());

    // The wait for a message box times out while the dialog is up, which it closes.
    EXPECT_NONFATAL_FAILURE(
        {
            whenModal<QMessageBox>([](QMessageBox *) {}, {.timeoutMs = 50});
            dialog->exec();
        },
        "no modal QMessageBox appeared");
    EXPECT_FALSE(dialog->isVisible());

    // An optional wait that times out is dropped without a failure; the same dialog opened
    // again is served again.
    whenModal<QMessageBox>([](QMessageBox *) {}, {.timeoutMs = 50, .required = false});
    onNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    dialog->exec();
    EXPECT_FALSE(dialog->isVisible());
}
