// The passphrase dialog: its fields, the strength hint, OK only for a passphrase typed alike.
#include "passphrasedialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace mainwindow {

// Asks for a passphrase in one hidden field, or in two that must match when a new one is chosen.
// Each edit of a field runs update(), which alone decides whether OK can be pressed and, for a new
// passphrase, rewrites the hint from strengthOf(). After acceptance the caller fetches the text
// with takePassphrase(), which yields it only once because it empties the fields.
PassphraseDialog::PassphraseDialog(Purpose purpose, const QString &prompt, QWidget *parent)
    : QDialog(parent)
    , m_purpose(purpose)
{
    setObjectName(QStringLiteral("passphraseDialog"));
    setWindowTitle(purpose == Purpose::Open ? tr("Passphrase") : tr("Set Password"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(prompt, this);
    // The prompt can carry a file name, which must not be read as markup.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    m_passphrase = new QLineEdit(this);
    m_passphrase->setObjectName(QStringLiteral("passphraseEdit"));
    m_passphrase->setEchoMode(QLineEdit::Password);
    m_passphrase->setAccessibleName(prompt);
    label->setBuddy(m_passphrase);
    layout->addWidget(m_passphrase);
    // Only this branch creates m_repeat and m_strength; for Open both stay null, so the other
    // methods test the pointer or the purpose first.
    if (purpose == Purpose::Choose) {
        auto *again = new QLabel(tr("Type it again:"), this);
        layout->addWidget(again);
        m_repeat = new QLineEdit(this);
        m_repeat->setObjectName(QStringLiteral("repeatEdit"));
        m_repeat->setEchoMode(QLineEdit::Password);
        m_repeat->setAccessibleName(tr("Type it again"));
        again->setBuddy(m_repeat);
        layout->addWidget(m_repeat);
        m_strength = new QLabel(this);
        m_strength->setObjectName(QStringLiteral("strengthHint"));
        layout->addWidget(m_strength);
        auto *warning = new QLabel(
            tr("Without the passphrase nobody, including you, can read this diary again."), this);
        warning->setObjectName(QStringLiteral("lostPassphraseWarning"));
        warning->setWordWrap(true);
        layout->addWidget(warning);
        connect(m_repeat, &QLineEdit::textChanged, this, &PassphraseDialog::update);
    }
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_passphrase, &QLineEdit::textChanged, this, &PassphraseDialog::update);
    // Sets the first state, OK disabled over empty fields. It must come after m_buttons is
    // created, since update() uses it.
    update();
}

QByteArray PassphraseDialog::takePassphrase()
{
    // Copied before the clearing, which fires textChanged and so runs update() again.
    QByteArray typed = m_passphrase->text().toUtf8();
    m_passphrase->clear();
    if (m_repeat)
        m_repeat->clear();
    return typed;
}

QString PassphraseDialog::strengthOf(const QString &passphrase)
{
    bool lower = false, upper = false, digit = false, other = false;
    for (const QChar c : passphrase) {
        lower = lower || c.isLower();
        upper = upper || c.isUpper();
        digit = digit || c.isDigit();
        // Spaces and punctuation count here; a letter without case, as in Chinese, sets no flag.
        other = other || !c.isLetterOrNumber();
    }
    // The kinds found add up: eight lower-case letters have a pool of 26 and give 8 x 4.7, about
    // 37.6 bits, weak; nine give 42.3, fair; fourteen give 65.8, strong. A pool of 0 counts as 0
    // bits, as it has no finite logarithm.
    const int pool = (lower ? 26 : 0) + (upper ? 26 : 0) + (digit ? 10 : 0) + (other ? 33 : 0);
    // As if each letter were drawn at random: an upper bound, which a word or a date lowers.
    const double bits = pool > 0 ? passphrase.size() * std::log2(pool) : 0;
    if (bits < 40)
        return tr("Strength: weak. A few words of your own are stronger than one.");
    if (bits < 64)
        return tr("Strength: fair. Another word or two would make it strong.");
    return tr("Strength: strong.");
}

void PassphraseDialog::update()
{
    const QString typed = m_passphrase->text();
    bool acceptable = !typed.isEmpty();
    if (m_purpose == Purpose::Choose) {
        m_strength->setText(typed.isEmpty() ? QString() : strengthOf(typed));
        acceptable = acceptable && m_repeat->text() == typed;
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
}

} // namespace mainwindow
