// MainWindow: its place and size on the screen, read from the data file and stored in it.
#include "find/findcontroller.h"
#include "mainwindow.h"
#include "platform/twips.h"
#include "screenfit.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <limits>

namespace {

// The longest side a window can have on the screen.
constexpr int kLargestSide = 32767;

// The pixels of a stored value of twips; none without a value, and none for a number too large
// for any window (it would overflow the pixel arithmetic), which counts as no number.
std::optional<int> pixelsOf(const std::optional<double> &twips, double twipsPerPixel)
{
    if (!twips)
        return std::nullopt;
    const double pixels = std::round(*twips / twipsPerPixel);
    if (!(std::abs(pixels) <= double(std::numeric_limits<int>::max() / 2)))
        return std::nullopt;
    return int(pixels);
}

} // namespace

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

void MainWindow::applyStoredGeometry(const std::array<std::optional<double>, 4> &stored)
{
    // Each stored value above 0 replaces that one value of the window's outer geometry.
    QPoint position = frameGeometry().topLeft();
    QSize outer = frameGeometry().size();
    const double tx = platform::twipsPerPixelX();
    const double ty = platform::twipsPerPixelY();
    const auto left = pixelsOf(stored[0], tx);
    const auto top = pixelsOf(stored[1], ty);
    const auto width = pixelsOf(stored[2], tx);
    const auto height = pixelsOf(stored[3], ty);
    if (left)
        position.setX(*left);
    if (top)
        position.setY(*top);
    if (width)
        outer.setWidth(std::min(*width, kLargestSide));
    if (height)
        outer.setHeight(std::min(*height, kLargestSide));
    const QSize least = innerSizeFor(QSize()).grownBy(frameMargins());
    // A place saved on a larger screen is saved again until the user moves or resizes the
    // window, so that a Save on this screen does not lose it. A size that no window can have
    // (below the least one, or past the largest) is not kept: the file gets the window's.
    const bool keep = left && top && width && height && *width <= kLargestSide
        && *height <= kLargestSide && *width >= least.width() && *height >= least.height();
    // Saved on a larger screen, the window comes onto this one: moved, and shrunk if it must,
    // at the size it will have, which is never below its least one.
    outer = outer.expandedTo(least);
    const QRect fitted
        = mainwindow::fitOntoScreen(QRect(position, outer), availableAround(position));
    move(fitted.topLeft());
    setOuterSize(fitted.size());
    const auto &g = stored;
    m_keptGeometry.reset();
    if (keep)
        m_keptGeometry
            = notes::WindowGeometry{float(*g[0]), float(*g[1]), float(*g[2]), float(*g[3])};
    m_placedFrame = frameGeometry();
}

QRect MainWindow::availableAround(const QPoint &position) const
{
    const QScreen *screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

std::optional<notes::WindowGeometry> MainWindow::geometryToStore() const
{
    // A minimized, maximized or full-screen window stores no geometry.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return std::nullopt;
    // The find pane's height is the pane's, not the window's.
    const QRect outer = frameGeometry().adjusted(0, 0, 0, -m_find->heightAddedByPane());
    if (m_keptGeometry && outer == m_placedFrame)
        return m_keptGeometry;
    return notes::WindowGeometry{float(platform::twipsX(outer.x())),
        float(platform::twipsY(outer.y())), float(platform::twipsX(outer.width())),
        float(platform::twipsY(outer.height()))};
}

void MainWindow::storeGeometry()
{
    // Moves and resizes come before the find pane and while the window is being built.
    if (m_find)
        m_calendar.setGeometry(geometryToStore());
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    storeGeometry();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    storeGeometry();
}

QMargins MainWindow::frameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom()};
}

QSize MainWindow::innerSizeFor(const QSize &outer) const
{
    // Never smaller than the whole menu bar over a client area of one pixel, the least that
    // the layout handles: a size that rounds to no pixel would give no window at all.
    const QSize menuBarSize = menuBar()->sizeHint();
    const QSize least = QSize(menuBarSize.width(), menuBarSize.height() + 1);
    return outer.shrunkBy(frameMargins())
        .expandedTo(least.expandedTo(minimumSizeHint()).expandedTo(minimumSize()));
}

void MainWindow::setOuterSize(const QSize &outer)
{
    m_outerSizeToKeep = outer;
    resize(innerSizeFor(outer));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The size read from the data file is the outer one, but the frame is known only once a
    // window manager has put it around the window, which happens after this event, by the
    // time the window is first exposed. Without a window manager there is no frame, and the
    // size fits now already.
    if (m_outerSizeToKeep) {
        resize(innerSizeFor(*m_outerSizeToKeep));
        if (QWindow *window = windowHandle())
            window->installEventFilter(this);
    }
}

void MainWindow::fitToOuterSizeOnceFramed()
{
    if (!m_outerSizeToKeep)
        return;
    resize(innerSizeFor(*m_outerSizeToKeep));
    m_outerSizeToKeep.reset();
    m_placedFrame = frameGeometry();
    windowHandle()->removeEventFilter(this);
}
