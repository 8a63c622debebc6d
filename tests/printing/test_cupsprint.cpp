// Printing through the dialog on a real CUPS queue whose cups-pdf backend turns the page into a
// PDF file: the month with notes, the blank calendar, a page that fails halfway, a queue that
// refuses jobs, and the same page saved as PDF, in English and in German. Starts and stops its
// own CUPS scheduler when none runs; needs root for that.
#include "app/translations.h"
#include "pdftext.h"
#include "printing/printcommands.h"
#include "printing/printmonthdialog.h"
#include "support/modaldriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

using testing_support::whenModal;

namespace {

const QString kQueue = QStringLiteral("DendraTestPDF");
const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

// Runs a command with a time limit; true when it ended with status 0.
bool run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished(2000);
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool schedulerRunning()
{
    QString out;
    run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &out);
    return out.contains(u"scheduler is running");
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QThread::msleep(100);
    }
    return true;
}

// The scheduler and the test queue for the whole suite; cups-pdf writes into the job owner's
// home, from where each file is moved into the suite's temporary folder.
struct Cups
{
    QString skipReason;
    QProcess *cupsd = nullptr;
    QString outputDir;
    bool createdOutputDir = false;
    QTemporaryDir results;

    void start()
    {
        if (geteuid() != 0) {
            skipReason = QStringLiteral("starting a CUPS scheduler and adding a queue needs root");
            return;
        }
        for (const QString &needed :
            {kCupsd, QStringLiteral("/usr/sbin/lpadmin"), QStringLiteral("/usr/bin/lpstat"),
                QStringLiteral("/usr/lib/cups/backend/cups-pdf"), kPpd}) {
            if (!QFileInfo::exists(needed)) {
                skipReason = needed
                    + QStringLiteral(" is missing (packages cups, "
                                     "printer-driver-cups-pdf)");
                return;
            }
        }
        if (!popplerInstalled()) {
            skipReason = QStringLiteral("pdftotext and pdfinfo (poppler-utils) are missing");
            return;
        }
        outputDir = QString::fromLocal8Bit(getpwuid(geteuid())->pw_dir) + QStringLiteral("/PDF");
        createdOutputDir = !QFileInfo::exists(outputDir);

        if (!schedulerRunning()) {
            cupsd = new QProcess;
            // The scheduler ends with this process, also when the test is killed.
            cupsd->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
            cupsd->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            cupsd->start(kCupsd, {QStringLiteral("-f")});
            if (!cupsd->waitForStarted(5000) || !waitUntil(schedulerRunning, 15000)) {
                skipReason = QStringLiteral("the CUPS scheduler did not start");
                stop();
                return;
            }
        }
        if (!run(QStringLiteral("lpadmin"),
                {QStringLiteral("-p"), kQueue, QStringLiteral("-E"), QStringLiteral("-v"),
                    QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), kPpd, QStringLiteral("-o"),
                    QStringLiteral("pdftops-renderer-default=pdftocairo"), QStringLiteral("-o"),
                    QStringLiteral("TitlePref=1"), QStringLiteral("-o"),
                    QStringLiteral("Label=0")})) {
            skipReason = QStringLiteral("lpadmin could not add the cups-pdf queue");
            stop();
        }
    }

    void stop()
    {
        if (schedulerRunning())
            run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), kQueue});
        if (cupsd) {
            cupsd->terminate();
            if (!cupsd->waitForFinished(10000)) {
                cupsd->kill();
                cupsd->waitForFinished(5000);
            }
            delete cupsd;
            cupsd = nullptr;
        }
        if (createdOutputDir)
            QDir().rmdir(outputDir);
    }

    // The PDF files with their times: a job titled as a file left from an earlier run
    // replaces that file, which then counts as new too.
    QSet<QString> pdfsNow() const
    {
        QSet<QString> files;
        for (const QFileInfo &file :
            QDir(outputDir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            files << file.fileName() + u'/'
                    + QString::number(file.lastModified().toMSecsSinceEpoch());
        return files;
    }

    bool queueIdle() const
    {
        QString out;
        run(QStringLiteral("lpstat"), {QStringLiteral("-o"), kQueue}, &out);
        return out.trimmed().isEmpty();
    }

    // The PDF that the queue made since `before`, moved into the results folder; empty when
    // none came within the time.
    QString takeNewPdf(const QSet<QString> &before, const QString &as, int timeoutMs = 30000)
    {
        QString found;
        waitUntil(
            [&] {
                const QSet<QString> added = pdfsNow() - before;
                if (added.isEmpty() || !queueIdle())
                    return false;
                found = added.begin()->section(u'/', 0, 0);
                return true;
            },
            timeoutMs);
        if (found.isEmpty())
            return {};
        const QString target = results.filePath(as);
        // The backend may still be closing the file when the job has left the queue.
        QThread::msleep(300);
        if (!QFile::rename(QDir(outputDir).filePath(found), target))
            return {};
        return target;
    }
};

Cups *g_cups = nullptr;

class CupsQueue : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        g_cups = new Cups;
        g_cups->start();
    }
    static void TearDownTestSuite()
    {
        g_cups->stop();
        delete g_cups;
        g_cups = nullptr;
    }
    void SetUp() override
    {
        if (!g_cups->skipReason.isEmpty())
            GTEST_SKIP() << g_cups->skipReason.toStdString();
        m_commands.printers().setCurrentPrinterName(kQueue);
        m_notes.setCell(9, 5, 2002,
            QStringLiteral("Dentist at half past ten\r\nCall Margaret about the "
                           "Sunday lunch and the folding chairs for the party"));
        m_notes.setCell(9, 22, 2002, QStringLiteral("Autumn begins"));
    }

    // Prints through the dialog and returns whether a failure message was shown; its title and
    // text go to m_message, the month that the dialog shows to m_monthShown.
    bool printThroughDialog(QDate date, bool withNotes)
    {
        bool failed = false;
        m_message.clear();
        whenModal<printing::PrintMonthDialog>([&](printing::PrintMonthDialog *dialog) {
            auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("printerCombo"));
            EXPECT_EQ(combo->currentText(), m_commands.printers().currentPrinterName())
                << "the current printer is pre-selected";
            m_monthShown = dialog->findChild<QLabel *>(QStringLiteral("monthLabel"))->text();
            if (!withNotes)
                dialog->findChild<QRadioButton *>(QStringLiteral("blankRadio"))->click();
            whenModal<QMessageBox>(
                [&](QMessageBox *box) {
                    failed = true;
                    m_message = box->windowTitle() + u'\n' + box->text();
                    box->button(QMessageBox::Ok)->click();
                },
                {.besides = dialog, .timeoutMs = 30000, .required = false});
            dialog->findChild<QPushButton *>(QStringLiteral("printButton"))->click();
        });
        m_commands.showPrintDialog(nullptr, date, m_notes);
        return failed;
    }

    notes::NoteTable m_notes;
    printing::PrintCommands m_commands;
    QString m_message;
    QString m_monthShown;
};

// The words of the two PDF files in one order, whatever the layout or the sheet's turn.
std::string sortedWords(const QString &path)
{
    QStringList words = pdfWords(path);
    words.sort();
    return words.join(u' ').toStdString();
}

} // namespace

TEST_F(CupsQueue, MonthWithNotesAndBlankCalendarAndTheSamePageAsPdf)
{
    auto before = g_cups->pdfsNow();
    ASSERT_FALSE(printThroughDialog(QDate(2002, 9, 22), true));
    const QString printed = g_cups->takeNewPdf(before, QStringLiteral("with-notes.pdf"));
    ASSERT_FALSE(printed.isEmpty()) << "no PDF from the cups-pdf queue";
    EXPECT_EQ(pdfInfo(printed, QStringLiteral("Pages")), u"1");
    const QString text = pdfText(printed);
    for (const char *word :
        {"September 2002", "Saturday", "Dentist", "Margaret", "party", "Autumn"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word;
    const auto lineOf = [&](const char *word) {
        return text.left(text.indexOf(QLatin1String(word))).count(u'\n');
    };
    EXPECT_LT(lineOf("Call"), lineOf("party")) << "the long paragraph is wrapped";

    before = g_cups->pdfsNow();
    ASSERT_FALSE(printThroughDialog(QDate(2002, 9, 3), false));
    const QString blank = g_cups->takeNewPdf(before, QStringLiteral("blank.pdf"));
    ASSERT_FALSE(blank.isEmpty()) << "no PDF from the cups-pdf queue";
    const QString blankText = pdfText(blank);
    EXPECT_TRUE(blankText.contains(u"September 2002"));
    EXPECT_TRUE(blankText.contains(u"30"));
    for (const char *word : {"Dentist", "Margaret", "Autumn"})
        EXPECT_FALSE(blankText.contains(QLatin1String(word))) << word;

    // Saving as PDF makes the same page: the same words, wherever the queue turned the sheet.
    const QString saved = g_cups->results.filePath(QStringLiteral("saved.pdf"));
    ASSERT_TRUE(printing::writeMonthPdf(saved, QDate(2002, 9, 22), m_notes, true));
    EXPECT_FALSE(pdfWords(saved).isEmpty());
    EXPECT_EQ(sortedWords(printed), sortedWords(saved));
}

// The program in German shows the month in German in the dialog, but the page is English
// throughout (its weekdays are): the printed page's title and the job's name come from the
// date, as those of the saved PDF do, not from the dialog's text.
TEST_F(CupsQueue, InGermanThePrintedPageIsTheSavedPdfsPage)
{
    const auto english = qScopeGuard([] {
        for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale::c());
    });
    ASSERT_TRUE(app::installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)));
    const QDate october(2002, 10, 5);
    m_notes.setCell(10, 5, 2002, QStringLiteral("Harvest festival"));

    const auto before = g_cups->pdfsNow();
    ASSERT_FALSE(printThroughDialog(october, true)) << m_message.toStdString();
    EXPECT_EQ(m_monthShown.trimmed(), u"Oktober 2002") << "the dialog is in German";
    const QString printed = g_cups->takeNewPdf(before, QStringLiteral("german.pdf"));
    ASSERT_FALSE(printed.isEmpty()) << "no PDF from the cups-pdf queue";
    const QString text = pdfText(printed);
    EXPECT_TRUE(text.contains(u"October 2002")) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Oktober"));
    EXPECT_TRUE(text.contains(u"Harvest"));

    const QString saved = g_cups->results.filePath(QStringLiteral("german-saved.pdf"));
    ASSERT_TRUE(printing::writeMonthPdf(saved, october, m_notes, true));
    EXPECT_EQ(pdfInfo(saved, QStringLiteral("Title")), u"October 2002");
    EXPECT_EQ(sortedWords(printed), sortedWords(saved));
}

TEST_F(CupsQueue, APageThatFailsHalfwayIsNotSent)
{
    // The notes of 2039 lie outside the note table: the page fails after it was begun.
    const auto before = g_cups->pdfsNow();
    EXPECT_TRUE(printThroughDialog(QDate(2039, 5, 1), true));
    EXPECT_TRUE(g_cups->takeNewPdf(before, QStringLiteral("failed.pdf"), 3000).isEmpty());
    EXPECT_EQ(m_commands.printers().currentPrinterName(), kQueue);
}

TEST_F(CupsQueue, AQueueThatRefusesJobsGivesTheFailureMessage)
{
    // A queue of this test's own, as other programs may print on the shared one meanwhile.
    const QString refusing = QStringLiteral("DendraTestRefusing%1").arg(getpid());
    ASSERT_TRUE(run(QStringLiteral("lpadmin"),
        {QStringLiteral("-p"), refusing, QStringLiteral("-E"), QStringLiteral("-v"),
            QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), kPpd}));
    const auto removeQueue = qScopeGuard([&] {
        run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), refusing});
    });
    ASSERT_TRUE(run(QStringLiteral("cupsreject"), {refusing}));

    // The jobs of that queue, finished ones too: the PDF folder is shared with other queues.
    const auto jobs = [&] {
        QString out;
        run(QStringLiteral("lpstat"),
            {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), refusing}, &out);
        return out.trimmed();
    };
    m_commands.printers().setCurrentPrinterName(refusing);
    EXPECT_TRUE(printThroughDialog(QDate(2002, 9, 22), true));
    EXPECT_EQ(m_message,
        u"Printer Error\nAn error occurred while printing!  Cannot continue!\n\n"
        u"The printer did not take the job.");
    EXPECT_TRUE(jobs().isEmpty()) << jobs().toStdString();

    // Accepting again, the same queue takes the job.
    ASSERT_TRUE(run(QStringLiteral("cupsaccept"), {refusing}));
    EXPECT_FALSE(printThroughDialog(QDate(2002, 9, 22), true));
    EXPECT_FALSE(jobs().isEmpty());
}
