/*
 * Builds the link wizard dialog and turns its URL, name, target and text into a link tag. The URL
 * field is filled from shared picker buttons or the local anchor chooser, and a marker label shows
 * while the URL is an in-page reference. linkHtml gathers the fields for linkgen::generateLink; OK
 * passes the result to finishWith and Preview to showPreview. Quick and Link to US! finish with
 * fixed generators instead.
 */
#include "wizards/linkwizard.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/editorpane.h"
#include "dialogs/linkgen.h"
#include "dialogs/localanchordialog.h"
#include "dialogs/urlpickerbuttons.h"
#include "dialogs/wizardservices.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Only the caption, object name and help context are set; the other profile fields keep their
// defaults.
WizardProfile linkProfile()
{
    WizardProfile profile;
    profile.caption = LinkWizard::Caption;
    profile.objectName = "URLwiz";
    profile.helpContext = wizardservices::LinkWizardHelp;
    return profile;
}
const QStringList Targets = {"_blank", "_self", "_parent", "_top"};
}  // namespace

LinkWizard::LinkWizard(ActionEnv &env, QWidget *parent) : WizardDialog(env, linkProfile(), parent)
{
    m_url = new QLineEdit(this);
    m_url->setObjectName(QStringLiteral("Text1"));
    m_url->setMinimumWidth(320);
    auto *urlLabel = new QLabel(tr("URL &Destination (HREF) :"), this);
    urlLabel->setBuddy(m_url);
    // Hidden at first and shown by updateInternalMarker whenever the URL or target text changes.
    m_internal = new QLabel(QString::fromLatin1(InternalMarker), this);
    m_internal->setObjectName(QStringLiteral("lblInternal"));
    m_internal->setVisible(false);

    // "Stored" and "&URL" are the shared picker buttons; "&Browse" picks a page from the HTML home folder.
    auto *pickers = new UrlPickerButtons(
        env, m_url,
        UrlPickerButtons::StoredUrlButton | UrlPickerButtons::UrlWizardButton | UrlPickerButtons::BrowseButton, this);
    pickers->button(UrlPickerButtons::StoredUrlButton)->setText(tr("Stored"));
    pickers->button(UrlPickerButtons::UrlWizardButton)->setText(tr("&URL"));
    pickers->button(UrlPickerButtons::BrowseButton)->setText(tr("&Browse"));
    pickers->setBrowse(QString::fromLatin1(wizardservices::WebDocumentTitle),
                       wizardservices::defaultExtensionFilter(env.state.settings.defaultExtension));
    // Widens each picker button to its caption's width plus 24 pixels, so the captions set above
    // fit.
    for (QPushButton *b : pickers->findChildren<QPushButton *>())
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    QPushButton *anchor = makeButton(tr("&Anchor"), "cmdAnchor");

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Text3"));
    auto *nameLabel = new QLabel(tr("&Name :"), this);
    nameLabel->setBuddy(m_name);
    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("Combo1"));
    m_target->setEditable(true);
    m_target->addItems(Targets);
    // No target is preselected and the edit text is cleared, so the link gets a target only when
    // one is picked or typed.
    m_target->setCurrentIndex(-1);
    m_target->setEditText(QString());
    auto *targetLabel = new QLabel(tr("&Target"), this);
    targetLabel->setBuddy(m_target);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text2"));
    m_text->setTabChangesFocus(true);
    m_text->setFixedHeight(90);
    auto *textLabel = new QLabel(tr("Link &Text / Description :"), this);
    textLabel->setBuddy(m_text);
    // Seeds the text with the current pane's selection, turning CRLF into LF for the plain text
    // box; linkHtml turns it back, so "a\r\nb" shows as two lines and is written as "a\r\nb". With
    // no current pane the text starts empty.
    if (EditorPane *pane = env.documents.currentPane())
        m_text->setPlainText(pane->selText().replace(QLatin1String("\r\n"), QLatin1String("\n")));

    QPushButton *ok = makeButton(tr("&OK"), "cmdOK", true);
    ok->setDefault(true);
    QPushButton *preview = makeButton(tr("&Preview"), "cmdPreview");
    QPushButton *quick = makeButton(tr("&Quick"), "cmdQuick");
    QPushButton *linkToUs = makeButton(tr("Link to US!"), "cmdLinkToUs");
    QPushButton *help = makeHelpButton();
    QPushButton *cancel = makeCancelButton();

    auto *urlButtons = new QHBoxLayout;
    urlButtons->addWidget(m_internal);
    urlButtons->addStretch();
    urlButtons->addWidget(pickers);
    urlButtons->addWidget(anchor);
    auto *fields = new QGridLayout;
    fields->addWidget(urlLabel, 0, 0, 1, 2);
    fields->addWidget(m_url, 1, 0, 1, 2);
    fields->addLayout(urlButtons, 2, 0, 1, 2);
    fields->addWidget(nameLabel, 3, 0);
    fields->addWidget(m_name, 3, 1);
    fields->addWidget(targetLabel, 4, 0);
    fields->addWidget(m_target, 4, 1);
    fields->addWidget(textLabel, 5, 0, 1, 2);
    fields->addWidget(m_text, 6, 0, 1, 2);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {ok, preview, quick, linkToUs, help, cancel})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *main = new QHBoxLayout(this);
    main->addLayout(fields, 1);
    main->addLayout(buttons);
    // SetFixedSize makes the dialog keep the size its layout asks for.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Both signals re-check the marker, though the result depends only on the URL text.
    connect(m_target, &QComboBox::editTextChanged, this, &LinkWizard::updateInternalMarker);
    connect(m_url, &QLineEdit::textChanged, this, &LinkWizard::updateInternalMarker);
    connect(anchor, &QPushButton::clicked, this, &LinkWizard::chooseLocalAnchor);
    connect(ok, &QPushButton::clicked, this, [this] { finishWith(linkHtml()); });
    connect(preview, &QPushButton::clicked, this, [this] { showPreview(linkHtml()); });
    connect(quick, &QPushButton::clicked, this, [this] { finishWith(linkgen::generateQuickLink()); });
    connect(linkToUs, &QPushButton::clicked, this, [this] {
        // The date is taken when the button is clicked, in the system locale's short format.
        const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        finishWith(linkgen::generateLinkToUs(QString::fromLatin1(HomePage), date));
    });
    finishLoad();
}

QString LinkWizard::linkHtml() const
{
    QString text = m_text->toPlainText();
    text.replace(u'\n', QLatin1String("\r\n"));
    // The combo is editable, so currentText passes a typed target as well as a listed one.
    return linkgen::generateLink({m_url->text(), m_target->currentText(), m_name->text(), text});
}

// Example: "#top" shows the marker, but "page.html#top" does not, because only the first character
// is tested.
void LinkWizard::updateInternalMarker() { m_internal->setVisible(m_url->text().startsWith(u'#')); }

// The URL is replaced only when the chooser returns an anchor; otherwise the field keeps its text.
void LinkWizard::chooseLocalAnchor()
{
    // The chooser shows the busy pointer while it reads the document.
    if (const auto anchor = LocalAnchorDialog::choose(env(), this))
        m_url->setText(*anchor);
}
