// PictureBox: a widget whose drawing persists in an image, with a Tag text.
#pragma once

#include <QWidget>

namespace platform {

class PictureBox : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

private:
    QString m_tag;
};

} // namespace platform
