// The exchange module: the Calendar menu's Export and Import, and the sync folder's files,
// behind the window's interface.
#include "exchangecommands.h"
#include "modules/exchangefeature.h"
#include "sync/icalitemformat.h"

#include <QObject>

namespace exchange {

// Passes the window's requests on to the free functions of the exchange and the sync folder,
// making a DiaryIdentity from the diary's folder and key for each call. Export and import share
// one session, so each starts in the folder last used by either.
class ExchangeModule : public QObject, public modules::ExchangeFeature
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DENDRA_EXCHANGE_FEATURE_IID)
    Q_INTERFACES(modules::ExchangeFeature)
public:
    void runExport(QWidget *parent, const notes::NoteTable &notes, const QString &toDo,
        QDate selected, const modules::DiaryKey &diary) override
    {
        // Qualified, as the plain name would find this class's own member instead.
        exchange::runExport(
            parent, notes, toDo, selected, DiaryIdentity(diary.folder, diary.key), m_session);
    }

    bool runImport(QWidget *parent, const notes::NoteTable &notes, const QString &toDo,
        const modules::DiaryKey &diary,
        const std::function<void(const modules::ImportChange &, const QString &)> &apply) override
    {
        return exchange::runImport(parent, notes, toDo, DiaryIdentity(diary.folder, diary.key),
            m_session, [&apply](const ImportPlan &plan, const QString &path) {
                // The change handed over holds the plan by reference and does nothing until the
                // receiver calls it with its table, which must happen before apply returns.
                apply([&plan](notes::NoteTable &table,
                          QString &toDoText) { applyImport(plan, table, toDoText); },
                    path);
            });
    }

    std::unique_ptr<syncfolder::ItemFormat> syncFormat(const modules::DiaryKey &diary) override
    {
        return syncfolder::makeICalendarFormat(
            DiaryIdentity(diary.folder, diary.key).idForExport());
    }

private:
    ExchangeSession m_session;
};

} // namespace exchange

#include "exchangemodule.moc"
