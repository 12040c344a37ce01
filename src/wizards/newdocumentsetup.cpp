/*
 * Shows the new-document setup: check boxes choose the skeleton tags, and three fields give the
 * title, base URL and comments. OK turns the fields into options, gets the skeleton with today's
 * date, and finishes with its text, keeping the caret in m_caret. Blank finishes with empty text
 * and caret 0. page() later pairs the base dialog's stored result with that caret.
 */
#include "wizards/newdocumentsetup.h"

#include "command/actionenv.h"
#include "command/appstate.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

NewDocumentSetup::NewDocumentSetup(ActionEnv &env, QWidget *parent)
    : WizardDialog(env,
                   {.caption = Caption,
                    .objectName = "Newdoc",
                    .cancelQuestion = CancelQuestion,
                    .helpContext = HelpContext,
                    .normalise = false},
                   parent)
{
    auto check = [this](const QString &caption, const char *name, bool on) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(on);
        return c;
    };
    m_html = check(tr("<&HTML> </HTML>"), "Check1", true);
    m_body = check(tr("<&BODY> </BODY>"), "Check2", true);
    m_head = check(tr("<H&EAD> </HEAD>"), "Check3", true);
    m_date = check(tr("&DATE CREATED"), "Check4", true);
    m_address = check(tr("<&ADDRESS> </ADDRESS>"), "Check5", true);
    m_netscape = check(tr("&NETSCAPE HEADER"), "Check6", false);
    m_netscape->setProperty(WizardDialog::NoChangeProperty, true);

    auto *tags = new QGroupBox(tr("Include"), this);
    auto *tagGrid = new QGridLayout(tags);
    tagGrid->addWidget(m_html, 0, 0);
    tagGrid->addWidget(m_head, 0, 1);
    tagGrid->addWidget(m_body, 1, 0);
    tagGrid->addWidget(m_address, 1, 1);
    tagGrid->addWidget(m_date, 2, 0);
    tagGrid->addWidget(m_netscape, 2, 1);

    auto *fields = new QGridLayout;
    int row = 0;
    // row is captured by reference, so each call puts its label and field on the next grid row:
    // Title on 0, Base URL on 1, Comments on 2. The buddy lets the label's & key focus the field.
    auto text = [&](const QString &label, const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMinimumWidth(280);
        auto *l = new QLabel(label, this);
        l->setBuddy(e);
        fields->addWidget(l, row, 0);
        fields->addWidget(e, row, 1);
        ++row;
        return e;
    };
    m_title = text(tr("Page &Title"), "Text1");
    m_base = text(tr("Base &URL"), "Text2");
    m_comments = text(tr("Co&mments"), "Text3");

    QPushButton *ok = makeButton(tr("&OK"), "cmdOK", true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The date uses the system locale's short format and goes into the comment verbatim.
        const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        const NewDocumentPage page = newdocumentgenerator::generateNewDocument(options(), today);
        // The generator gives a negative caret for an empty text, -2 when every box is unchecked
        // and every field empty, so it is clamped to 0.
        m_caret = qMax(0, page.caret);
        finishWith(page.text);
    });
    QPushButton *blank = makeButton(tr("&Blank"), "cmdBlank");
    connect(blank, &QPushButton::clicked, this, [this] {
        // An empty page: the caret can only be at its start.
        m_caret = 0;
        finishWith(QString());
    });
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(blank);
    buttons->addWidget(makeHelpButton());
    buttons->addWidget(makeCancelButton());
    buttons->addStretch();

    auto *left = new QVBoxLayout;
    left->addWidget(tags);
    left->addLayout(fields);
    auto *main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    main->setSizeConstraint(QLayout::SetFixedSize);
    finishLoad();
}

NewDocumentOptions NewDocumentSetup::options() const
{
    NewDocumentOptions o;
    o.htmlPair = m_html->isChecked();
    o.bodyPair = m_body->isChecked();
    o.headPair = m_head->isChecked();
    o.dateCreated = m_date->isChecked();
    o.addressPair = m_address->isChecked();
    o.netscapeHeader = m_netscape->isChecked();
    o.title = m_title->text();
    o.baseUrl = m_base->text();
    o.comments = m_comments->text();
    // Tag case comes from the application settings, not from the dialog.
    o.uppercaseTags = env().state.settings.uppercaseTags;
    return o;
}

std::optional<NewDocumentPage> NewDocumentSetup::page() const
{
    // Without a stored result there is no page; otherwise the result text goes with the caret that
    // OK or Blank set.
    if (!result())
        return std::nullopt;
    return NewDocumentPage{*result(), m_caret};
}
