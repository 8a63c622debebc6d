// PictureButton: a raised push button that shows one picture, centred, at its own pixel size.
#pragma once

#include <QImage>
#include <QToolButton>

namespace platform {

class PictureButton : public QToolButton
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);

private:
    QImage m_picture;
};

} // namespace platform
