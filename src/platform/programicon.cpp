// programIcon(): the icon's PNG renderings from the resource compiled into this library.
#include "programicon.h"

#include <QString>

// Q_INIT_RESOURCE must be used outside any namespace. Calling it also makes the linker keep the
// resource's object file, which a static library would otherwise drop as unreferenced.
static void initIconResource()
{
    Q_INIT_RESOURCE(icons);
}

namespace platform {

QIcon programIcon()
{
    static const bool registered = (initIconResource(), true);
    Q_UNUSED(registered);
    QIcon icon;
    for (int size : kProgramIconSizes)
        icon.addFile(QStringLiteral(":/icons/dendra-calendar-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace platform
