// frmReference: a one-page picture guide to the main window, with seven callouts.
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace about {
class LineControl;
class Shape;
} // namespace about

class frmReference : public QDialog
{
    Q_OBJECT
public:
    // The picture of the main window that the callouts point at.
    static constexpr char kPictureResource[] = ":/about/reference-main-window.png";

    explicit frmReference(QWidget *owner = nullptr);

    // Opens a new Reference window centred on the screen and returns when it has closed; the
    // window deletes itself on closing.
    static void showModal(QWidget *owner);

    void Command1_Click();

private:
    std::array<QLabel *, 2> Image1{};
    about::Shape *Shape1 = nullptr;
    std::array<QLabel *, 10> Label1{};
    std::array<about::Shape *, 7> Shape2{};
    std::array<about::LineControl *, 7> Line1{};
    QPushButton *Command1 = nullptr;
};
