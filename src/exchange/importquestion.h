// The words of the import: the question with the counts of a plan, and why a file is refused,
// in the language the program speaks and with its number format.
#pragma once

#include "exchange/icalimport.h"

#include <QString>

namespace exchange {

// "Import 1,412 entries into 389 days, 3 To Do items?" with the parts that are not zero, then
// what is left out and why; for an empty plan, why nothing would change.
QString importQuestion(const ImportPlan &plan);

// Why the file cannot be imported: the parts that cannot be read, with their lines.
QString refusalText(const ImportResult &result);

// One part that cannot be read: "Line 5: the DTSTART of a VEVENT cannot be read (“2002x9”)."
QString problemText(const ParseProblem &problem);

} // namespace exchange
