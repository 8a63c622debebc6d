// CaptionLabel: QLabel with a change signal for its caption.
#include "captionlabel.h"

namespace platform {

void CaptionLabel::setCaption(const QString &caption)
{
    setText(caption);
    emit captionChanged();
}

} // namespace platform
