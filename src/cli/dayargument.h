// A date typed on the command line, read as the Go to Date field reads it, with the words
// for today and the days beside it.
#pragma once

#include "find/typeddate.h"

#include <QDate>
#include <QStringView>

namespace cli {

// "today", "yesterday", "tomorrow" (any letter case) from `today`; else every form that Go to
// Date reads (find::parseTypedDate), in the program's locale.
find::TypedDate readDayArgument(QStringView text, QDate today);

} // namespace cli
