/*
 * Builds a fixed-size form with a URL field and a description field, filled from a starting
 * UrlEntry, and returns the edited pair to the caller. ask() builds the dialog, runs it through
 * env.dialogs and reads entry() only when the run ends Accepted. Done accepts, Cancel rejects and
 * Help stays disabled. The picker buttons are given the URL line edit itself, and entry() reads
 * whatever that edit holds when the dialog closes.
 */
#include "web/addurldialog.h"

#include "command/actionenv.h"
#include "platform/dialogrunner.h"
#include "dialogs/urlpickerbuttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AddUrlDialog::AddUrlDialog(ActionEnv &env, const UrlEntry &start, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("addurlmng"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_url = new QLineEdit(start.url, this);
    m_url->setObjectName(QStringLiteral("Text1"));
    m_url->setMinimumWidth(360);
    auto *urlLabel = new QLabel(tr("&URL :"), this);
    urlLabel->setBuddy(m_url);
    // "URL" opens the URL constructor; the "..." button is shown but not offered.
    auto *pickers = new UrlPickerButtons(env, m_url, UrlPickerButtons::UrlWizardButton | UrlPickerButtons::BrowseButton,
                                         this);
    pickers->button(UrlPickerButtons::BrowseButton)->setEnabled(false);
    m_description = new QLineEdit(start.description, this);
    m_description->setObjectName(QStringLiteral("Text2"));
    auto *descriptionLabel = new QLabel(tr("&Description :"), this);
    descriptionLabel->setBuddy(m_description);

    auto *doneButton = new QPushButton(tr("&Done"), this);
    doneButton->setObjectName(QStringLiteral("cmdDone"));
    // Done is the default button, so Enter in either field accepts. Cancel has auto-default turned
    // off, so giving it focus does not take Enter away from Done.
    doneButton->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setEnabled(false);

    auto *fields = new QGridLayout;
    fields->addWidget(urlLabel, 0, 0);
    fields->addWidget(m_url, 0, 1);
    fields->addWidget(pickers, 0, 2);
    fields->addWidget(descriptionLabel, 1, 0);
    // The description spans both the field column and the picker column, so it ends at the same
    // right edge as the URL row with its buttons.
    fields->addWidget(m_description, 1, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(doneButton);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(buttons);
    // SetFixedSize keeps the dialog at its size hint, to match the fixed-size window flag set
    // above.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Both fields are read as they stand now. ask() calls this while its local dialog still exists.
UrlEntry AddUrlDialog::entry() const { return {m_url->text(), m_description->text()}; }

std::optional<UrlEntry> AddUrlDialog::ask(ActionEnv &env, const UrlEntry &start, QWidget *parent)
{
    AddUrlDialog dialog(env, start, parent);
    // Any result other than Accepted, including closing the window, is treated as a cancel.
    if (env.dialogs.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.entry();
}
