// AboutDialog: the About window with the logo, the version and the maker's credit and web link.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

namespace about {

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    using UrlOpener = std::function<void(const QUrl &)>;

    explicit AboutDialog(QWidget *owner = nullptr);

    // Opens a new About window centred on owner and returns when it has closed; the window
    // deletes itself on closing.
    static void showModal(QWidget *owner);

    // Replaces how the link opens a web address; an empty function restores the desktop's
    // default browser.
    void setUrlOpener(UrlOpener opener);

private slots:
    void openMakerWebsite();

private:
    UrlOpener m_urlOpener;
};

} // namespace about
