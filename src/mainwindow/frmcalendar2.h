// frmCalendar2: the main window, which is the program: the grid, day and To Do panes, the
// menus, start-up and shutdown, the selected-day refresh and the two editors.
#pragma once

#include "printing/printcommands.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <optional>

class QAction;
class QFrame;
class QMenu;

namespace events {
enum class AnnualEventMenu;
}

namespace platform {
class CaptionLabel;
class PictureBox;
class PictureButton;
class BulletedTextEdit;
} // namespace platform

class frmCalendar2 : public QMainWindow
{
    Q_OBJECT
public:
    // `arguments` are the program's arguments after its name, Qt's own options removed.
    explicit frmCalendar2(const QStringList &arguments, QWidget *parent = nullptr);
    ~frmCalendar2() override;

    QString DataFilePath;

    // The selected day's date text, kept in the grid's Tag.
    QString selectedDate() const;

    // Selected-day refresh; only index 0, the grid title, does anything.
    void Label1_Change(int index);
    void GetDayInfo();
    void Text1_Change(int index);

    // The data file writer. Returns false when nothing was written (the user kept an
    // unreadable file, or the save failed and the user was told).
    bool mnuCalendar_Save_Click();

    // Lays out the three panes for the client area and redraws the month grid.
    void Form_Resize();

    void CalendarPic1_MouseDown(int index, int button, int shift, float x, float y);
    void CalendarPic1_KeyDown(int index, int keyCode, int shift);
    void CalCommand1_Click(int index);
    void CalCommand2_Click(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void createMenus();
    QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption);
    void addMenuSeparator(QMenu *menu, const char *name);

    void Form_Load(const QStringList &arguments);
    void centreOnScreen();
    void stepMonth(int index, int step);
    void readDataFile();
    QMargins frameMargins() const;
    void setOuterSize(const QSize &outer);
    // Form_Unload: true when the program may end.
    bool Form_Unload();

    void mnuCalendar_Exit_Click();
    void mnuCalendar_AddEvent_Click();
    void mnuCalendar_AddFirstEvent_Click();
    void mnuCalendar_AddLastEvent_Click();
    void mnuCalendar_RemoveEvent_Click();
    void mnuCalendar_Print_Click();
    void mnuCalendar_SavePdf_Click();
    void mnuHelp_Reference_Click();
    void mnuHelp_About_Click();
    void openAnnualEvent(events::AnnualEventMenu item, const QString &dayText);

    // Controls, as control arrays by their designed index.
    std::array<QFrame *, 3> Picture1{};
    std::array<platform::CaptionLabel *, 4> Label1{}; // 0, 1 and 3 are used
    std::array<platform::BulletedTextEdit *, 2> Text1{};
    std::array<platform::PictureBox *, 1> CalendarPic1{};
    std::array<platform::PictureButton *, 1> CalCommand1{};
    std::array<platform::PictureButton *, 1> CalCommand2{};

    QAction *mnuCalendar_Save = nullptr;
    QAction *mnuCalendar_AddEvent = nullptr;
    QAction *mnuCalendar_AddFirstEvent = nullptr;
    QAction *mnuCalendar_AddLastEvent = nullptr;
    QAction *mnuCalendar_RemoveEvent = nullptr;
    QAction *mnuCalendar_Print = nullptr;
    QAction *mnuCalendar_SavePdf = nullptr;
    QAction *mnuCalendar_Exit = nullptr;
    QAction *mnuHelp_Reference = nullptr;
    QAction *mnuHelp_About = nullptr;

    // Set when the data file existed but could not be read: the first save asks before it
    // replaces that file.
    std::optional<QSize> m_outerSizeToKeep;
    bool m_askBeforeReplacing = false;
    QString m_unreadableReason;
    printing::PrintCommands m_printCommands;
};
