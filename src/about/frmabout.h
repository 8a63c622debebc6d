// frmAbout: the About window with the logo, the version and the maker's credit and web link.
#pragma once

#include <QDialog>
#include <QUrl>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace about {
class ClickLabel;
class LineControl;
class Shape;
} // namespace about

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    using UrlOpener = std::function<void(const QUrl &)>;

    explicit frmAbout(QWidget *owner = nullptr);

    // Opens a new About window centred on owner and returns when it has closed; the window
    // deletes itself on closing.
    static void showModal(QWidget *owner);

    // Replaces how the link opens a web address, for every About window; an empty function
    // restores the desktop's default browser.
    static void setUrlOpener(UrlOpener opener);

    void Command1_Click();
    void Label2_Click(int index);

private:
    std::array<QLabel *, 1> Image1{};
    about::Shape *Shape1 = nullptr;
    std::array<QLabel *, 6> Label1{};
    std::array<QLabel *, 2> Image2{};
    std::array<about::ClickLabel *, 3> Label2{};
    about::LineControl *Line1 = nullptr;
    QPushButton *Command1 = nullptr;
};
