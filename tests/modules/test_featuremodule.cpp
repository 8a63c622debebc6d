// The modules loaded on first use: each offers its feature from the build tree, and one that
// cannot be loaded is told with its reason instead of giving a command that does nothing.
#include "modules/exchangefeature.h"
#include "modules/featuremodule.h"
#include "modules/printingfeature.h"
#include "support/modaldriver.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::onNextModal;

TEST(FeatureModules, EachModuleOffersItsOwnFeature)
{
    QString error;
    QObject *printing = modules::loadModule(QStringLiteral("printing"), &error);
    ASSERT_TRUE(printing) << error.toStdString();
    QObject *exchange = modules::loadModule(QStringLiteral("exchange"), &error);
    ASSERT_TRUE(exchange) << error.toStdString();
    EXPECT_TRUE(qobject_cast<modules::PrintingFeature *>(printing));
    EXPECT_TRUE(qobject_cast<modules::ExchangeFeature *>(exchange));
    EXPECT_FALSE(qobject_cast<modules::ExchangeFeature *>(printing));
    EXPECT_EQ(modules::loadModule(QStringLiteral("printing"), &error), printing) << "loaded once";
}

TEST(FeatureModules, AModuleThatCannotServeIsToldWithItsReason)
{
    QTemporaryDir empty;
    const QByteArray kept = qgetenv("DENDRA_CALENDAR_MODULES");
    const struct
    {
        QString folder;
        const char *reason;
    } cases[] = {
        {empty.path(), "(The shared library was not found)"},
        {QString::fromLocal8Bit(kept), "(it offers no such command)"}, // a module of another kind
    };
    for (const auto &c : cases) {
        qputenv("DENDRA_CALENDAR_MODULES", c.folder.toLocal8Bit());
        // Asks the printing module for the exchange feature in the second case.
        modules::LazyFeature<modules::ExchangeFeature> feature(QStringLiteral("printing"));
        QString told;
        onNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_TRUE(box);
            told = box->text();
            box->close();
        });
        EXPECT_EQ(feature.get(nullptr), nullptr);
        EXPECT_TRUE(told.startsWith(u"This command is not available")) << told.toStdString();
        EXPECT_TRUE(told.contains(c.folder + QStringLiteral("/printing.so could not be loaded")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QLatin1String(c.reason))) << told.toStdString();
    }
    qputenv("DENDRA_CALENDAR_MODULES", kept);
}
