// dendra-reference-picture: renders the real main window, offscreen, on a sample calendar and
// saves a picture of it: the one that the Reference window explains, or the README's larger one.
//
//   dendra-reference-picture OUTPUT.png               the client area in the Reference window
//   dendra-reference-picture --screenshot OUTPUT.png  the whole window, menu bar included
//   dendra-reference-picture --check PICTURE.png      fails when PICTURE differs from a new one
#include "calendar/datafilesave.h"
#include "mainwindow/mainwindow.h"
#include "notes/datafile.h"
#include "notes/notetable.h"
#include "platform/clock.h"
#include "platform/programicon.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// The picture inside the Reference window: 6915 x 2955 twips, at 15 twips a pixel.
constexpr QSize kReferenceSize(461, 197);
// The README's screenshot: a roomier client area, in which the layout gives the panes more.
constexpr QSize kScreenshotClientSize(780, 300);

// September 2002 laid out under the Reference window's callouts: the selected Thursday, the
// 12th, with its bulleted notes; yellow, red and green days where their lines end; bold italic
// days with notes, the 19th under its line.
notes::NoteTable sampleNotes()
{
    notes::NoteTable table;
    const auto set = [&table](int day, const char *text) {
        table.setCell(9, day, 2002, QString::fromUtf8(text));
    };
    set(2, "Labor Day!!");
    set(4, "Piano lesson 4 pm");
    set(10, "Dentist 9:30");
    set(12, "Team meeting at 10\r\nLunch with Sarah\r\nPick up the photos\r\nCall the plumber");
    set(17, "Tax return due!!");
    set(19, "Car to the garage");
    set(23, "Our Anniversary!!!\r\nTable for two at Luigi's");
    set(26, "Bob's Birthday!!!!");
    set(27, "Concert 8 pm");
    return table;
}

const char kToDo[] = "Buy a present for Bob\r\nRenew the car insurance\r\nBook the flights\r\n"
                     "Return library books";

void fail(const char *what)
{
    std::fprintf(stderr, "dendra-reference-picture: %s\n", what);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setWindowIcon(platform::programIcon());

    const QStringList args = QApplication::arguments().mid(1);
    const QString option = args.size() == 2 ? args[0] : QString();
    const bool screenshot = option == u"--screenshot";
    const bool check = option == u"--check";
    if (!(args.size() == 1 || screenshot || check) || args.back().startsWith(u'-')) {
        fail("usage: dendra-reference-picture [--screenshot | --check] FILE.png");
        return 2;
    }
    const QString output = args.back();

    // The window reads its notes and To Do list from a data file, as it does for a person.
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("sample.cal"));
    if (!calendar::saveDataFile(
            dataFile, notes::writeDataFile(sampleNotes(), QString::fromUtf8(kToDo), std::nullopt))
             .ok()) {
        fail("cannot write the sample data file");
        return 1;
    }
    platform::setToday(QDate(2002, 9, 12));

    MainWindow window(QStringList{dataFile});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        fail("the window did not appear");
        return 1;
    }
    // Once shown, as a person would resize it: the window fits itself to its data file first.
    const QSize client = screenshot ? kScreenshotClientSize : kReferenceSize;
    window.resize(client.width(), client.height() + window.menuBar()->height());
    QCoreApplication::processEvents();
    if (window.centralWidget()->size() != client) {
        fail("the client area did not take its size");
        return 1;
    }

    // On a screen scaled above 1 the grab has more pixels than the layout: bring it to size.
    QImage picture;
    if (screenshot) {
        picture = window.grab().toImage();
    } else {
        picture = window.centralWidget()->grab().toImage().scaled(
            kReferenceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (check) {
        const QImage committed = QImage(output).convertToFormat(QImage::Format_RGB32);
        const QImage fresh = picture.convertToFormat(QImage::Format_RGB32);
        if (committed != fresh) {
            std::fprintf(stderr,
                "%s is not what the main window looks like now; run\n"
                "  dendra-reference-picture %s\nand commit the new picture.\n",
                qPrintable(output), qPrintable(output));
            return 1;
        }
        std::printf("%s matches the main window\n", qPrintable(output));
        return 0;
    }
    if (!picture.save(output, "PNG")) {
        fail("cannot save the picture");
        return 1;
    }
    std::printf("%s: %d x %d\n", qPrintable(output), picture.width(), picture.height());
    return 0;
}
