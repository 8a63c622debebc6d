// The Rename Tag dialog and the Remove Tag question.
#include "tagdialogs.h"

#include "tagtext.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tags {

namespace {

// Asks the user before a tag is renamed or removed, and gives back only the answer: no note is
// changed here. Both questions are modal and built on the stack, so they are gone when the
// function returns. The rename dialog checks the name at every change of the field and enables its
// button only for a valid tag that differs from the old one. Texts are translated in the “tags”
// context, as free functions have no tr() of their own.
QString tr(const char *text)
{
    return QCoreApplication::translate("tags", text);
}

QString daysText(int days)
{
    return days == 1 ? tr("1 day") : tr("%1 days").arg(days);
}

} // namespace

std::optional<QString> askNewTagName(QWidget *parent, const QString &shownTag, int days)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("renameTagDialog"));
    dialog.setWindowTitle(tr("Rename Tag"));
    auto *question = new QLabel(tr("Rename %1 on %2 to:").arg(shownTag, daysText(days)), &dialog);
    question->setObjectName(QStringLiteral("renameTagQuestion"));
    auto *field = new QLineEdit(shownTag, &dialog);
    field->setObjectName(QStringLiteral("newTagField"));
    field->setAccessibleName(tr("New tag"));
    question->setBuddy(field);
    auto *hint = new QLabel(&dialog);
    hint->setObjectName(QStringLiteral("newTagHint"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QPushButton *rename = buttons->addButton(tr("Rename"), QDialogButtonBox::AcceptRole);
    rename->setObjectName(QStringLiteral("renameButton"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The name is judged with its '#', as it will be returned. For “#work”, typing “work” or
    // “#work” changes nothing and leaves Rename disabled, while “#Work” enables it: the comparison
    // is of exact spelling.
    const auto check = [&] {
        const QString tag = withHash(field->text());
        const bool valid = isTag(tag);
        const bool changes = tag != shownTag;
        rename->setEnabled(valid && changes);
        // An empty field gets no complaint, though Rename is disabled for it.
        hint->setText(valid || field->text().trimmed().isEmpty()
                ? QString()
                : tr("“%1” is not a tag: a tag is # and a word of letters, digits, _, - or /.")
                      .arg(tag));
    };
    QObject::connect(field, &QLineEdit::textChanged, &dialog, check);
    // The field was filled before the signal was connected, so the first check is made by hand;
    // Rename starts disabled.
    check();
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(question);
    layout->addWidget(field);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    field->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return withHash(field->text());
}

bool confirmRemoveTag(QWidget *parent, const QString &shownTag, int days)
{
    QMessageBox box(QMessageBox::Question, tr("Remove Tag"),
        tr("Remove %1 from %2? The rest of each line stays.").arg(shownTag, daysText(days)),
        QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("removeTagQuestion"));
    // By default the box guesses whether its text is rich text; this shows the tag just as it is
    // written.
    box.setTextFormat(Qt::PlainText);
    QPushButton *remove = box.addButton(tr("Remove Tag"), QMessageBox::AcceptRole);
    remove->setObjectName(QStringLiteral("removeButton"));
    box.setDefaultButton(remove);
    box.exec();
    // Compared by pointer, because exec() gives no standard button value for a button added with
    // its own text. Esc counts as Cancel and so gives false.
    return box.clickedButton() == remove;
}

} // namespace tags
