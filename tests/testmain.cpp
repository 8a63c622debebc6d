// Test main: one QApplication for every test, on the offscreen platform unless one is set.
#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows under test load their printing and exchange modules from the build tree.
    if (qEnvironmentVariableIsEmpty("DENDRA_CALENDAR_MODULES"))
        qputenv("DENDRA_CALENDAR_MODULES", DENDRA_MODULE_BUILD_FOLDER);
    // The recovery files and backups of the windows under test go to Qt's test folders.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // As the program without a translation: English day and month names on any system.
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
