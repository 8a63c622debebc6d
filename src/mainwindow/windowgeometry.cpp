// MainWindow: its place and size on the screen, read from the data file and stored in it.
#include "mainwindow.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

void MainWindow::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Single precision, as the window's twips arithmetic has always been.
    const float tx = float(platform::twipsPerPixelX());
    const float ty = float(platform::twipsPerPixelY());
    const float left = (float(screen->geometry().width()) * tx - float(width()) * tx) / 2.0f;
    const float top = (float(screen->geometry().height()) * ty - float(height()) * ty) / 2.0f;
    move(platform::pixelsX(left), platform::pixelsY(top));
}

void MainWindow::applyStoredGeometry(const notes::DataFileHeader &header)
{
    // Each stored value above 0 replaces that one value of the window's outer geometry.
    QRect outer = frameGeometry();
    if (header.geometry[0])
        outer.moveLeft(platform::pixelsX(*header.geometry[0]));
    if (header.geometry[1])
        outer.moveTop(platform::pixelsY(*header.geometry[1]));
    if (header.geometry[2])
        outer.setWidth(platform::pixelsX(*header.geometry[2]));
    if (header.geometry[3])
        outer.setHeight(platform::pixelsY(*header.geometry[3]));
    move(outer.topLeft());
    setOuterSize(outer.size());
}

std::optional<notes::WindowGeometry> MainWindow::geometryToStore() const
{
    // A minimized, maximized or full-screen window stores no geometry.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return std::nullopt;
    const QRect outer = frameGeometry();
    return notes::WindowGeometry{float(platform::twipsX(outer.x())),
        float(platform::twipsY(outer.y())), float(platform::twipsX(outer.width())),
        float(platform::twipsY(outer.height()))};
}

QMargins MainWindow::frameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom()};
}

void MainWindow::setOuterSize(const QSize &outer)
{
    m_outerSizeToKeep = outer;
    resize(outer.shrunkBy(frameMargins()));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The frame's width is known only once the window is on screen: the size read from the
    // data file is the outer one, so fit the inner size to it now.
    if (m_outerSizeToKeep) {
        resize(m_outerSizeToKeep->shrunkBy(frameMargins()));
        m_outerSizeToKeep.reset();
    }
}
