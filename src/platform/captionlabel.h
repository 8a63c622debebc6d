// A label whose caption change raises an event, like the grid title and the pane headings.
#pragma once

#include <QLabel>

namespace platform {

class CaptionLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    QString caption() const { return text(); }
    // Sets the caption; emits captionChanged() when the text differs from the one shown.
    void setCaption(const QString &caption);

signals:
    void captionChanged();
};

} // namespace platform
