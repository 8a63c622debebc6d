// What the printer system did with a page sent to a queue: Qt hands the page to CUPS and does
// not tell whether the queue took it (a queue that refuses jobs leaves no trace in QPrinter).
#pragma once

#include <QString>

namespace printing {

// The newest job of this user on the queue, 0 when there is none.
int newestJob(const QString &queue);

// Whether the queue holds a job of this user newer than the job `newestBefore` that it has
// neither aborted nor cancelled.
bool queueTookJobAfter(const QString &queue, int newestBefore);

} // namespace printing
