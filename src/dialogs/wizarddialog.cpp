/*
 * Provides the base of the wizard dialogs. The profile sets the title, the object name, the help
 * topic, the cancel question and whether the result is case-normalised. A subclass builds its
 * widgets and then calls finishLoad, which connects the change signal of each watched child to the
 * changed flag. Fields created after that call are never watched. finishWith stores the result and
 * accepts, while reject may ask before discarding edits and then clears the result.
 */
#include "dialogs/wizarddialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/tagcase.h"
#include "platform/messages.h"
#include "dialogs/codepreviewdialog.h"
#include "dialogs/wizardhelp.h"
#include "platform/dialogrunner.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

WizardDialog::WizardDialog(ActionEnv &env, const WizardProfile &profile, QWidget *parent)
    : QDialog(parent), m_env(env), m_profile(profile)
{
    setObjectName(QString::fromLatin1(profile.objectName));
    setWindowTitle(QString::fromUtf8(profile.caption));
    // Fixed border, title and close box only, with no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void WizardDialog::finishLoad()
{
    // The m_loaded guard stops a second finishLoad from connecting the fields twice. That call
    // only clears the flag.
    if (!m_loaded)
        watchFields();
    m_loaded = true;
    m_changed = false;
}

void WizardDialog::watchFields()
{
    auto mark = [this] { m_changed = true; };
    // A widget is watched unless NoChangeProperty is set to true on it.
    auto watched = [](const QWidget *w) { return !w->property(NoChangeProperty).toBool(); };
    for (QLineEdit *w : findChildren<QLineEdit *>())
        if (watched(w) && (!w->parentWidget() || watched(w->parentWidget())))
            connect(w, &QLineEdit::textChanged, this, mark);
    for (QPlainTextEdit *w : findChildren<QPlainTextEdit *>())
        if (!w->isReadOnly() && watched(w))
            connect(w, &QPlainTextEdit::textChanged, this, mark);
    for (QTextEdit *w : findChildren<QTextEdit *>())
        if (!w->isReadOnly() && watched(w))
            connect(w, &QTextEdit::textChanged, this, mark);
    for (QComboBox *w : findChildren<QComboBox *>())
        if (watched(w)) {
            connect(w, &QComboBox::currentIndexChanged, this, mark);
        }
    for (QAbstractButton *w : findChildren<QAbstractButton *>())
        if (w->isCheckable() && watched(w))
            connect(w, &QAbstractButton::toggled, this, mark);
    for (QSpinBox *w : findChildren<QSpinBox *>())
        if (watched(w))
            connect(w, &QSpinBox::valueChanged, this, mark);
    for (QDoubleSpinBox *w : findChildren<QDoubleSpinBox *>())
        if (watched(w))
            connect(w, &QDoubleSpinBox::valueChanged, this, mark);
    for (QAbstractSlider *w : findChildren<QAbstractSlider *>())
        if (watched(w))
            connect(w, &QAbstractSlider::valueChanged, this, mark);
}

void WizardDialog::finishWith(const QString &html)
{
    // Case-normalised with the uppercaseTags setting when the profile asks for it.
    m_result = m_profile.normalise ? tagcase::normalise(html, m_env.state.settings.uppercaseTags) : html;
    // Not accept(): a wizard whose own accept() does its work before it calls this.
    QDialog::accept();
}

void WizardDialog::showPreview(const QString &html, const QString &closing, const QString &middle)
{
    CodePreviewDialog preview(
        CodePreviewDialog::previewText(html, middle, closing, m_env.state.settings.uppercaseTags), this);
    m_env.dialogs.run(preview);
}

void WizardDialog::showHelp() { wizardhelp::show(m_env, m_profile.helpContext); }

void WizardDialog::reject()
{
    // The question is asked only when the profile has one and a watched field changed since
    // finishLoad.
    if (m_profile.cancelQuestion && m_changed) {
        const auto answer = m_env.messages.show(QString::fromUtf8(m_profile.cancelQuestion),
                                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                                                QString::fromLatin1(QuestionTitle));
        // Any answer other than Yes keeps the dialog open, with its result untouched.
        if (answer != QMessageBox::Yes)
            return;
    }
    // Clears any value set through offerResult, so a cancel always yields no result.
    m_result.reset();
    QDialog::reject();
}

QPushButton *WizardDialog::makeButton(const QString &caption, const char *objectName, bool bold)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(objectName));
    // With auto-default off, Enter triggers only a button explicitly set as default.
    button->setAutoDefault(false);
    if (bold) {
        QFont f = button->font();
        f.setBold(true);
        button->setFont(f);
    }
    return button;
}

QPushButton *WizardDialog::makeCancelButton(bool bold)
{
    QPushButton *button = makeButton(tr("&Cancel"), "cmdCancel", bold);
    connect(button, &QPushButton::clicked, this, &WizardDialog::reject);
    return button;
}

QPushButton *WizardDialog::makeHelpButton()
{
    QPushButton *button = makeButton(tr("&Help"), "cmdHelp");
    // A help context of 0 disables the button.
    button->setEnabled(m_profile.helpContext != 0);
    connect(button, &QPushButton::clicked, this, &WizardDialog::showHelp);
    return button;
}
