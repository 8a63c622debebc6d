// The questions before a tag is renamed or removed, each naming how many days change.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tags {

// Asks for the new name of `shownTag`, which `days` days hold; the name typed, with its '#',
// or none when the user cancelled. Only a name that makes one tag is taken.
std::optional<QString> askNewTagName(QWidget *parent, const QString &shownTag, int days);

// Whether the user wants `shownTag` taken out of the `days` days that hold it.
bool confirmRemoveTag(QWidget *parent, const QString &shownTag, int days);

} // namespace tags
