// PictureButton: the picture is kept as given, so it can be read back and re-coloured.
#include "picturebutton.h"

#include <QPixmap>

namespace platform {

PictureButton::PictureButton(QWidget *parent)
    : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(false); // keep the 3-D frame at rest, like a command button
}

void PictureButton::setPicture(const QImage &picture)
{
    m_picture = picture;
    setIconSize(picture.size());
    setIcon(QIcon(QPixmap::fromImage(picture)));
}

} // namespace platform
