// Finding a folded query in a text whose ASCII letters may be in either case.
#pragma once

#include <QStringView>

namespace find {

// The first position at or after `from` where `text` holds `query`, -1 if none. `query` is in
// search form (see fold.h) and not empty; an ASCII letter of the text matches it in either case,
// every other character only itself. Several times faster than QStringView::indexOf with
// Qt::CaseInsensitive, which is what makes searching every note on each keystroke cheap.
qsizetype indexOfFolded(QStringView text, QStringView query, qsizetype from = 0);

} // namespace find
