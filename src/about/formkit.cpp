// Twips to pixels for the fixed forms, their labels and their dialog frame.
#include "formkit.h"

#include "platform/programicon.h"
#include "platform/twips.h"

// Q_INIT_RESOURCE must be used outside any namespace. Calling it also makes the linker keep the
// resource's object file, which a static library would otherwise drop as unreferenced.
static void initAboutResource()
{
    Q_INIT_RESOURCE(about);
}

namespace about {

void registerResources()
{
    static const bool registered = (initAboutResource(), true);
    Q_UNUSED(registered);
}

QRect pixelRect(int left, int top, int width, int height)
{
    return QRect(platform::pixelsX(left), platform::pixelsY(top), platform::pixelsX(width),
        platform::pixelsY(height));
}

QPoint pixelPoint(int x, int y)
{
    return QPoint(platform::pixelsX(x), platform::pixelsY(y));
}

QFont arialFont(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setUpLabel(QLabel *label, const QString &name, const QString &text, const QRect &twips,
    const QFont &font, Qt::Alignment horizontal)
{
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setGeometry(pixelRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setUpFixedDialog(QWidget *form, const QString &caption, int widthTwips, int heightTwips)
{
    form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    form->setWindowTitle(caption);
    form->setWindowIcon(platform::programIcon());
    form->setWindowModality(Qt::ApplicationModal);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setFixedSize(platform::pixelsX(widthTwips), platform::pixelsY(heightTwips));
}

} // namespace about
