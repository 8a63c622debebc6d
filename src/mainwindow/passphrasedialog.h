// PassphraseDialog: the passphrase asked for an encrypted diary (one field, no echo) or chosen
// for one (typed twice, with a hint of its strength and the warning that nothing recovers it).
#pragma once

#include <QByteArray>
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace mainwindow {

class PassphraseDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Purpose {
        Open, // the passphrase of a file
        Choose, // a new passphrase
    };
    // `prompt` is the line above the field, e.g. "Passphrase for diary.cal".
    PassphraseDialog(Purpose purpose, const QString &prompt, QWidget *parent = nullptr);

    // The passphrase typed, in UTF-8; the fields are emptied.
    QByteArray takePassphrase();

    // A rough strength of a passphrase from its length and kinds of letters, in the words of
    // the hint under the field.
    static QString strengthOf(const QString &passphrase);

private:
    void update();

    Purpose m_purpose;
    QLineEdit *m_passphrase = nullptr;
    QLineEdit *m_repeat = nullptr;
    QLabel *m_strength = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace mainwindow
