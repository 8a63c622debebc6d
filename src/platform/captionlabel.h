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
    // Sets the caption and emits captionChanged(), also when the text stays the same: the
    // start-up sets the grid title to its designed text on September 22, 2002 and must
    // still run the refresh.
    void setCaption(const QString &caption);

signals:
    void captionChanged();
};

} // namespace platform
