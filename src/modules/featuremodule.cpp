// Loading the modules through Qt's plugin loader, which also checks that a module was built
// for this Qt.
#include "featuremodule.h"

#include "platform/plaintextbox.h"

#include <QDir>
#include <QPluginLoader>

namespace modules {

QString moduleFolder()
{
    if (const QString folder = qEnvironmentVariable("DENDRA_CALENDAR_MODULES"); !folder.isEmpty())
        return folder;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
        + QStringLiteral(DENDRA_MODULE_FOLDER_FROM_PROGRAM));
}

QString modulePath(const QString &name)
{
    return moduleFolder() + u'/' + name + QStringLiteral(".so");
}

QObject *loadModule(const QString &name, QString *error)
{
    // The loader's library stays loaded when the loader goes: the root object lives on.
    QPluginLoader loader(modulePath(name));
    QObject *root = loader.instance();
    if (!root && error)
        *error = loader.errorString();
    return root;
}

void tellNotLoaded(QWidget *parent, const QString &module, const QString &error)
{
    QString reason = error;
    if (reason.endsWith(u'.'))
        reason.chop(1); // Qt's reasons are sentences
    platform::plainTextBox(QMessageBox::Warning, parent,
        QCoreApplication::translate("modules", "Dendra Calendar"),
        QCoreApplication::translate(
            "modules", "This command is not available: %1 could not be loaded (%2).")
            .arg(QDir::toNativeSeparators(modulePath(module)), reason));
}

} // namespace modules
