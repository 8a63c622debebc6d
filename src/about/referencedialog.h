// ReferenceDialog: a one-page picture guide to the main window, with seven callouts.
#pragma once

#include <QDialog>

namespace about {

class ReferenceDialog : public QDialog
{
    Q_OBJECT
public:
    // The picture of the main window that the callouts point at.
    static constexpr char kPictureResource[] = ":/about/reference-main-window.png";

    explicit ReferenceDialog(QWidget *owner = nullptr);

    // Opens a new Reference window centred on the screen and returns when it has closed; the
    // window deletes itself on closing.
    static void showModal(QWidget *owner);
};

} // namespace about
