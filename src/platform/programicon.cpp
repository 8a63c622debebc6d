// programIcon(): the icon's PNG renderings from the resource compiled into this library.
#include "programicon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <iterator>

// Q_INIT_RESOURCE must be used outside any namespace. Calling it also makes the linker keep the
// resource's object file, which a static library would otherwise drop as unreferenced.
static void initIconResource()
{
    Q_INIT_RESOURCE(icons);
}

namespace platform {

namespace {

void addRendering(QIcon &icon, int size)
{
    static const bool registered = (initIconResource(), true);
    Q_UNUSED(registered);
    // Read as PNG without asking: a file added to the icon, or read with its format guessed, is
    // first offered to every image plugin to tell its format.
    QImageReader png(QStringLiteral(":/icons/dendra-calendar-%1.png").arg(size), "png");
    png.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(png.read()));
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (int size : kProgramIconSizes)
        addRendering(icon, size);
    return icon;
}

QIcon programIcon(int pixels)
{
    QIcon icon;
    addRendering(icon, programIconSizeFor(pixels));
    return icon;
}

int programIconSizeFor(int pixels)
{
    for (int size : kProgramIconSizes)
        if (size >= pixels)
            return size;
    return std::end(kProgramIconSizes)[-1];
}

} // namespace platform
