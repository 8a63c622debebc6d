// The floor of the start-up measure: a bare Qt window of the main window's shape (a menu bar
// over a client area, sized from the data file's geometry lines) that reads the same data file
// and splits it into lines, and reports its first paint as the program does.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QScreen>
#include <chrono>
#include <cstdio>

namespace {

class BareWindow : public QMainWindow
{
protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    const auto now = std::chrono::steady_clock::now().time_since_epoch();
                    std::printf("first-paint %lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                    std::fflush(stdout);
                },
                Qt::QueuedConnection);
        }
        return QMainWindow::event(e);
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QList<QByteArray> lines;
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly))
            lines = file.readAll().split('\n');
    }
    BareWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Calendar"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    window.setCentralWidget(new QWidget);
    // Lines 3 and 4 hold the outer width and height in twips.
    const double twipsPerPixel = 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInch();
    if (lines.size() > 4)
        window.resize(int(lines[2].trimmed().toDouble() / twipsPerPixel),
            int(lines[3].trimmed().toDouble() / twipsPerPixel));
    window.setWindowTitle(QString::number(lines.size()) + QStringLiteral(" lines"));
    window.show();
    return QApplication::exec();
}
