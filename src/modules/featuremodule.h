// The window's features that the start-up does not need (printing with libcups and Qt's print
// support, the exchange of notes with libical) come as modules of the program, loaded when a
// command first needs one, so that the start-up does not link those libraries.
#pragma once

#include <QCoreApplication>
#include <QString>

class QObject;
class QWidget;

namespace modules {

// The folder of the modules: DENDRA_CALENDAR_MODULES when set, else the one the build puts them
// in, relative to the program's own folder (in the build tree as where it is installed).
QString moduleFolder();

// The file of the module `name` in moduleFolder().
QString modulePath(const QString &name);

// The root object of the module `name` (its file name without ".so") in moduleFolder(), loaded
// on the first call; null, with the reason in `error`, when it cannot be loaded.
QObject *loadModule(const QString &name, QString *error);

// The message that the module's command is not available, and why.
void tellNotLoaded(QWidget *parent, const QString &module, const QString &error);

// One feature of one module, loaded on first use and then kept while the program runs.
template<class Feature> class LazyFeature
{
public:
    explicit LazyFeature(QString module)
        : m_module(std::move(module))
    { }

    // The feature; null when its module cannot be loaded or offers no such feature, after the
    // user was told why in a message box over `parent`.
    Feature *get(QWidget *parent)
    {
        if (!m_feature) {
            QString error;
            QObject *root = loadModule(m_module, &error);
            m_feature = qobject_cast<Feature *>(root);
            if (root && !m_feature)
                error = QCoreApplication::translate("modules", "it offers no such command");
            if (!m_feature)
                tellNotLoaded(parent, m_module, error);
        }
        return m_feature;
    }

private:
    QString m_module;
    Feature *m_feature = nullptr;
};

} // namespace modules
