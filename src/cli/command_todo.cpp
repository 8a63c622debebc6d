// dendra todo [add TEXT...]: the To Do list, or an item added to it.
#include "commands.h"
#include "console.h"
#include "diary.h"

#include <QCoreApplication>

namespace cli {

// Prints the To Do list when no words follow, or adds items to it when the first word is add.
// Printing only reads the diary; adding goes through call.write.
int runToDo(const Invocation &call)
{
    QStringList words = call.words();
    if (words.isEmpty()) {
        calendar::Calendar diary;
        if (!call.read(diary))
            return kFailure;
        call.console.out() << asLines(diary.toDo());
        return kSuccess;
    }
    // Taking the word off leaves only the item's text: "add Buy milk" leaves "Buy" and "milk".
    if (words.takeFirst() != u"add")
        return call.usageError(QCoreApplication::translate("cli", "todo takes add or nothing"));
    const QStringList items = paragraphsToAdd(words, call.console);
    if (items.isEmpty())
        return call.usageError(QCoreApplication::translate("cli", "nothing to add"));
    // The list is taken from the diary passed to the function, so the items are appended to what
    // that diary holds.
    return call.write(
        [&](calendar::Calendar &diary) { diary.setToDo(withParagraphs(diary.toDo(), items)); });
}

} // namespace cli
