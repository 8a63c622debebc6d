// Twips to pixels for the fixed-size dialogs, their labels and their frame.
#include "dialogkit.h"

#include "platform/programicon.h"
#include "platform/twips.h"

#include <QDialog>
#include <QPushButton>

// Q_INIT_RESOURCE must be used outside any namespace. Calling it also makes the linker keep the
// resource's object file, which a static library would otherwise drop as unreferenced.
static void initAboutResource()
{
    // The argument has to match the base name of the .qrc file, because the macro builds the name
    // of the initialiser function from it.
    Q_INIT_RESOURCE(about);
}

namespace about {

void registerResources()
{
    // The static's initialiser runs once, however many dialogs call this. The comma expression
    // gives the void call a value to store.
    static const bool registered = (initAboutResource(), true);
    Q_UNUSED(registered);
}

QRect rectFromTwips(const QRect &twips)
{
    return platform::pixelRect(twips.x(), twips.y(), twips.width(), twips.height());
}

QPoint pointFromTwips(const QPoint &twips)
{
    return QPoint(platform::pixelsX(twips.x()), platform::pixelsY(twips.y()));
}

void setUpLabel(QLabel *label, const QString &name, const QString &text, const QRect &twips,
    const QFont &font, Qt::Alignment horizontal)
{
    label->setObjectName(name);
    // With plain text fixed, a label never guesses that its text is rich text because it holds
    // something like a tag.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setGeometry(rectFromTwips(twips));
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    // Changes a copy of the widget's own palette, so its other colours stay as they were.
    // WindowText is the role in which a QLabel draws its text.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void addOkButton(QDialog *dialog, const QRect &twips)
{
    auto *okButton = new QPushButton(QStringLiteral("OK"), dialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setFont(platform::arialFont(8.25));
    okButton->setGeometry(rectFromTwips(twips));
    okButton->setDefault(true);
    okButton->setFocus();
    // The dialog is the context object, so the connection ends with it. Accepting also ends a
    // running exec().
    QObject::connect(okButton, &QPushButton::clicked, dialog, &QDialog::accept);
}

void setUpFixedSizeDialog(QDialog *dialog, const QString &title, int widthTwips, int heightTwips)
{
    // setWindowFlags replaces all the flags, so Qt::Dialog is given again to keep this a window of
    // its own. CustomizeWindowHint drops the default decorations, leaving the ones listed here.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(title);
    dialog->setWindowIcon(platform::programIcon());
    dialog->setWindowModality(Qt::ApplicationModal);
    // The dialog must therefore be created with new; one on the stack would be deleted twice.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFixedSize(platform::pixelsX(widthTwips), platform::pixelsY(heightTwips));
}

} // namespace about
