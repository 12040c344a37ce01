/*
 * Assembles a URL from a resource type and its server, port, dir, file and anchor fields. Every
 * field edit and type change calls assemble, which rewrites the URL field through
 * linkgen::assembleUrl. The URL field stays editable, and the stored-URL and browse buttons write
 * into it directly. On OK the result is whatever stands in that field. Local fills the anchor
 * field from LocalAnchorDialog.
 */
#include "dialogs/urlwizard.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "platform/dialogrunner.h"
#include "dialogs/linkgen.h"
#include "dialogs/localanchordialog.h"
#include "dialogs/urlpickerbuttons.h"
#include "dialogs/wizardservices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
WizardProfile urlWizardProfile()
{
    WizardProfile profile;
    profile.caption = UrlWizard::Caption;
    profile.objectName = "URLcons";
    profile.helpContext = wizardservices::UrlWizardHelp;
    // The URL goes back exactly as it stands in the field.
    profile.normalise = false;
    return profile;
}
}  // namespace

UrlWizard::UrlWizard(ActionEnv &env, QWidget *parent) : WizardDialog(env, urlWizardProfile(), parent)
{
    m_type = new QListWidget(this);
    m_type->setObjectName(QStringLiteral("List1"));
    m_type->addItems(linkgen::urlTypes());
    // Selecting row 0 gives assemble a current type from the start.
    m_type->setCurrentRow(0);
    m_type->setFixedWidth(m_type->sizeHintForColumn(0) + 40);
    auto *typeLabel = new QLabel(tr("Resource &Type :"), this);
    typeLabel->setBuddy(m_type);

    auto *fields = new QGridLayout;
    int row = 0;
    // Adds a label-and-edit row and connects the edit to assemble. Port, Dir, File and Anchor are
    // collected for hiding. Returns the label and the edit.
    auto field = [&](const QString &caption, const char *name, bool path) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        auto *label = new QLabel(caption, this);
        label->setBuddy(edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        ++row;
        if (path)
            m_pathFields << edit << label;
        connect(edit, &QLineEdit::textChanged, this, &UrlWizard::assemble);
        return std::make_pair(label, edit);
    };
    std::tie(m_serverLabel, m_server) = field(tr("&Server :"), "Text1", false);
    m_port = field(tr("P&ort :"), "Text2", true).second;
    m_dir = field(tr("&Dir :"), "Text3", true).second;
    m_file = field(tr("&File :"), "Text4", true).second;
    m_anchor = field(tr("&Anchor :"), "Text5", true).second;
    m_local = makeButton(tr("&Local"), "cmdLocal");
    // row has already been advanced past the Anchor row, so row - 1 puts Local beside Anchor.
    fields->addWidget(m_local, row - 1, 2);
    m_pathFields << m_local;

    m_url = new QLineEdit(this);
    m_url->setObjectName(QStringLiteral("Text6"));
    m_url->setMinimumWidth(320);
    auto *urlLabel = new QLabel(tr("&URL :"), this);
    urlLabel->setBuddy(m_url);
    auto *pickers = new UrlPickerButtons(env, m_url, UrlPickerButtons::StoredUrlButton | UrlPickerButtons::BrowseButton,
                                         this);
    // Browse opens with this wizard's title and a filter built from the default extension setting.
    pickers->setBrowse(QString::fromLatin1(FileTitle),
                       wizardservices::defaultExtensionFilter(env.state.settings.defaultExtension));

    QPushButton *ok = makeButton(tr("&OK"), "cmdOK", true);
    ok->setDefault(true);
    QPushButton *help = makeHelpButton();
    QPushButton *cancel = makeCancelButton();

    auto *typeColumn = new QVBoxLayout;
    typeColumn->addWidget(typeLabel);
    typeColumn->addWidget(m_type, 1);
    auto *top = new QHBoxLayout;
    top->addLayout(typeColumn);
    top->addLayout(fields, 1);
    auto *urlRow = new QHBoxLayout;
    urlRow->addWidget(urlLabel);
    urlRow->addWidget(m_url, 1);
    urlRow->addWidget(pickers);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(help);
    buttons->addWidget(cancel);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(urlRow);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_type, &QListWidget::currentRowChanged, this, &UrlWizard::assemble);
    connect(m_local, &QPushButton::clicked, this, &UrlWizard::chooseLocalAnchor);
    connect(ok, &QPushButton::clicked, this, [this] { finishWith(m_url->text()); });
    // Fills the URL and the server caption for the first type before finishLoad clears the changed
    // flag.
    assemble();
    finishLoad();
}

void UrlWizard::assemble()
{
    const QString type = m_type->currentItem() ? m_type->currentItem()->text() : QStringLiteral("none");
    const bool serverOnly = linkgen::serverOnly(type);
    m_serverLabel->setText(u'&' + linkgen::serverCaption(type));
    for (QWidget *w : std::as_const(m_pathFields))
        w->setVisible(!serverOnly);
    // QSignalBlocker stops each clear from re-entering assemble, and also from marking the dialog
    // changed.
    if (serverOnly) {
        for (QLineEdit *e : {m_port, m_dir, m_file, m_anchor}) {
            const QSignalBlocker quiet(e);
            e->clear();
        }
    }
    // A Dir that begins with '/' is rewritten through trimmedDir. It is blocked so that setText
    // does not call assemble again in the middle of this run.
    if (m_dir->text().startsWith(u'/')) {
        const QSignalBlocker quiet(m_dir);
        m_dir->setText(linkgen::trimmedDir(m_dir->text()));
    }
    // The URL field is rewritten on every part edit, so text typed into it by hand is replaced.
    m_url->setText(linkgen::assembleUrl(
        {type, m_server->text(), m_port->text(), m_dir->text(), m_file->text(), m_anchor->text()}));
}

void UrlWizard::chooseLocalAnchor()
{
    if (const auto anchor = LocalAnchorDialog::choose(env(), this))
        m_anchor->setText(anchor->mid(1));
}

std::optional<QString> UrlWizard::ask(ActionEnv &env, QWidget *parent)
{
    UrlWizard wizard(env, parent);
    env.dialogs.run(wizard);
    return wizard.result();
}
