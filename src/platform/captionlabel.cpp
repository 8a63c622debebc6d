// CaptionLabel: QLabel with a change signal for its caption.
#include "captionlabel.h"

namespace platform {

void CaptionLabel::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    emit captionChanged();
}

} // namespace platform
