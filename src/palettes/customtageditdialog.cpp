/*
 * A fixed-size dialog with four line edits filled from the given tag, two buttons that change the
 * letter case of the start and closing tags, and OK, Cancel and Help buttons. OK passes through
 * the overridden accept, which requires a caption and a start tag and only then stores the fields
 * as the confirmed tag. Cancel, Escape and the close box reach reject, which clears the confirmed
 * tag. The caller reads confirmedTag after the dialog has run.
 */
#include "palettes/customtageditdialog.h"

#include "command/actionenv.h"
#include "platform/messages.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CustomTagEditDialog::CustomTagEditDialog(ActionEnv &env, const CustomTag &tag, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_env(env)
{
    setObjectName(QStringLiteral("frmAddCustomTag"));
    setWindowTitle(QString::fromUtf8(Caption));
    auto field = [this](const QString &text, const char *name) {
        auto *edit = new QLineEdit(text, this);
        edit->setObjectName(QString::fromLatin1(name));
        // Each field is at least about forty average characters wide.
        edit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
        return edit;
    };
    m_caption = field(tag.caption, "txtCaption");
    // Typing stops at CaptionLimit characters, so a caption never grows past 20.
    m_caption->setMaxLength(customtags::CaptionLimit);
    m_description = field(tag.description, "txtDescription");
    m_start = field(tag.startTag, "txtStartTag");
    m_closing = field(tag.closingTag, "txtClosingTag");

    auto *form = new QFormLayout;
    auto row = [&](const QString &label, QLineEdit *edit) {
        auto *l = new QLabel(label, this);
        // With the buddy set, the label's & shortcut moves focus to its field.
        l->setBuddy(edit);
        form->addRow(l, edit);
    };
    row(tr("C&aption :"), m_caption);
    row(tr("&Description :"), m_description);
    row(tr("&Start Tag : <xxx>"), m_start);
    row(tr("C&losing Tag : </xxx>"), m_closing);

    auto *upper = new QPushButton(tr("&Uppercase"), this);
    auto *lower = new QPushButton(tr("Lo&wercase"), this);
    connect(upper, &QPushButton::clicked, this, [this] { convertTags(true); });
    connect(lower, &QPushButton::clicked, this, [this] { convertTags(false); });
    auto *caseRow = new QHBoxLayout;
    caseRow->addStretch();
    caseRow->addWidget(upper);
    caseRow->addWidget(lower);

    auto *buttons = new QDialogButtonBox(this);
    auto *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    auto *help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    // OK is the default button, so Enter in a field tries to accept, which goes through the checks
    // in accept.
    ok->setDefault(true);
    // The signals go to the overridden accept and reject, so the checks and the clearing of the
    // stored tag also happen for the button box.
    connect(buttons, &QDialogButtonBox::accepted, this, &CustomTagEditDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CustomTagEditDialog::reject);
    // The Help button is not tied to accepted or rejected, so it only opens the help topic and
    // leaves the dialog open.
    connect(help, &QPushButton::clicked, this, [this] { m_env.documents.showHelpTopic(HelpContext); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(caseRow);
    layout->addWidget(buttons);
    // The window size follows the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CustomTag CustomTagEditDialog::tag() const
{
    return {m_caption->text(), m_description->text(), m_start->text(), m_closing->text()};
}

void CustomTagEditDialog::convertTags(bool upper)
{
    // Only the start and closing tags change case; the caption and description keep the text as
    // typed.
    for (QLineEdit *edit : {m_start, m_closing})
        edit->setText(upper ? edit->text().toUpper() : edit->text().toLower());
}

void CustomTagEditDialog::accept()
{
    // On a failed check the message is shown, the field gets the focus, and the dialog stays open
    // with nothing confirmed.
    if (m_caption->text().isEmpty()) {
        m_env.messages.show(QString::fromLatin1(CaptionEmpty));
        m_caption->setFocus();
        return;
    }
    if (m_start->text().isEmpty()) {
        m_env.messages.show(QString::fromLatin1(StartTagEmpty));
        m_start->setFocus();
        return;
    }
    // The tag is stored before the dialog closes, so confirmedTag holds it as soon as the run
    // returns.
    m_confirmed = tag();
    QDialog::accept();
}

void CustomTagEditDialog::reject()
{
    // The close box also ends up here, because QDialog's close event calls reject.
    m_confirmed.reset();
    QDialog::reject();
}
