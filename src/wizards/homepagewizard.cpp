/*
 * Six-stage dialog of the home page wizard, with one stacked page per stage; Back, Next and
 * Finished move between stages through showStage. Stage 1 lists the template files in the program
 * folder, and choosing one reads it and shows its description. On stage 1, Next is enabled only
 * once a template has been read, and pressing it records the chosen path. Finished reads that file
 * again and passes its text, the collected options and the current date and time to
 * homepagegenerator::generateHomePage, whose result goes to finishWith. Stages 2 to 6 are plain
 * fields that options reads at the end.
 */
#include "wizards/homepagewizard.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "storage/documentfile.h"
#include "platform/messages.h"
#include "dialogs/urlpickerbuttons.h"
#include "dialogs/wizardservices.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QLabel *infoLabel(const QString &text, QWidget *parent)
{
    // Plain text format keeps the instruction sentences from being treated as rich text; word wrap
    // fits them to the dialog width.
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit *field(QWidget *parent, const char *objectName)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(objectName));
    return e;
}

/// A labelled field row: the label names its field (mnemonics, answers files).
void addRow(QGridLayout *grid, int row, const QString &label, QWidget *w, QWidget *dialog)
{
    // The label is the field's buddy, so its mnemonic moves focus to the field.
    auto *l = new QLabel(label, dialog);
    l->setBuddy(w);
    grid->addWidget(l, row, 0);
    grid->addWidget(w, row, 1);
}

/// The current date and time in the system's short formats.
QString nowText()
{
    // Date and time joined by one space, each in the system locale's short format, as buildPieces
    // expects for its now argument.
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.date(), QLocale::ShortFormat) + u' ' + locale.toString(now.time(), QLocale::ShortFormat);
}
}  // namespace

HomePageWizard::HomePageWizard(ActionEnv &env, QWidget *parent)
    : WizardDialog(env,
                   {.caption = Caption,
                    .objectName = "Homewiz",
                    .cancelQuestion = CancelQuestion,
                    .helpContext = HelpContext,
                    .normalise = false},
                   parent)
{
    // Stages are added in order 1 to 6, so stage n sits at index n - 1, which showStage relies on.
    m_stages = new QStackedWidget(this);

    // Stage 1: the template list and its description.
    {
        auto *grid = new QGridLayout;
        auto *group = new QGroupBox(tr("Wizard Templates"), this);
        auto *groupLayout = new QVBoxLayout(group);
        m_templates = new QListWidget(group);
        m_templates->setObjectName(QStringLiteral("File1"));
        m_templates->setAccessibleName(tr("Wizard Templates"));
        const QDir folder(env.state.programFolder);
        // Only files in the program folder that match TemplatePattern are listed, sorted by name.
        m_templates->addItems(folder.entryList({QString::fromLatin1(TemplatePattern)}, QDir::Files, QDir::Name));
        auto *listLabel = new QLabel(tr("T&emplate :"), group);
        listLabel->setBuddy(m_templates);
        groupLayout->addWidget(listLabel);
        groupLayout->addWidget(m_templates);
        // Both a click and a change of current row read the template, so selecting with the
        // keyboard also fills the description; a click that changes the row reads the file twice.
        connect(m_templates, &QListWidget::itemClicked, this, &HomePageWizard::templateClicked);
        connect(m_templates, &QListWidget::currentRowChanged, this, &HomePageWizard::templateClicked);
        grid->addWidget(group, 0, 0, 1, 2);
        m_descTitle = field(this, "txtTitle");
        m_descAuthor = field(this, "txtAuthor");
        m_descNotes = field(this, "txtNotes");
        int row = 1;
        for (auto [label, edit] : {std::pair{tr("Title :"), m_descTitle}, std::pair{tr("Author :"), m_descAuthor},
                                   std::pair{tr("Notes :"), m_descNotes}}) {
            // The description fields are display-only and marked as not counting as edits.
            edit->setReadOnly(true);
            edit->setProperty(WizardDialog::NoChangeProperty, true);
            addRow(grid, row++, label, edit, this);
        }
        m_stages->addWidget(makeStage(1,
                                      {tr("This page has a list of home page wizards you can use to create your new "
                                          "home page."),
                                       tr("Choose which template you wish to use and press `Next` to continue.")},
                                      grid));
    }
    // Stage 2: title and heading.
    {
        auto *grid = new QGridLayout;
        m_title = field(this, "Text2");
        m_heading = field(this, "Text4");
        addRow(grid, 0, tr("Web Page &Title"), m_title, this);
        addRow(grid, 1, tr("Web Page &Heading"), m_heading, this);
        m_centreHeading = new QCheckBox(tr("&Center on web page"), this);
        m_centreHeading->setObjectName(QStringLiteral("Check1"));
        grid->addWidget(m_centreHeading, 2, 1);
        m_stages->addWidget(makeStage(
            2,
            {tr("The `Web Page Title` will appear on the title bar of the web browser that is being used to view your "
                "page.  It will also apear as the Bookmark title if your page is bookmarked."),
             tr("The `Web Page Heading` will appear on your web page as a title i.e. `Welcome to My New Home Page`.")},
            grid));
    }
    // Stage 3: wallpaper and picture.
    {
        auto *grid = new QGridLayout;
        m_background = field(this, "Text1");
        m_picture = field(this, "Text3");
        int row = 0;
        for (auto [label, edit] : {std::pair{tr("Background &Wallpaper"), m_background},
                                   std::pair{tr("&Picture / Logo"), m_picture}}) {
            addRow(grid, row, label, edit, this);
            // Both fields get picker buttons whose browse title is "Picture ?".
            grid->addWidget(pickers(edit, QStringLiteral("Picture ?")), row, 2);
            ++row;
        }
        m_centrePicture = new QCheckBox(tr("&Center on web page"), this);
        m_centrePicture->setObjectName(QStringLiteral("Check2"));
        grid->addWidget(m_centrePicture, row, 1);
        m_stages->addWidget(makeStage(3,
                                      {tr("The `Background Wallpaper` is a tiled picture that is displayed on the back "
                                          "of your web page."),
                                       tr("A Picture or Logo for your web page.")},
                                      grid));
    }
    // Stage 4: free text.
    {
        auto *grid = new QGridLayout;
        m_text = new QPlainTextEdit(this);
        m_text->setObjectName(QStringLiteral("Text5"));
        m_text->setTabChangesFocus(true);
        auto *label = new QLabel(tr("&Text to include on page"), this);
        label->setBuddy(m_text);
        grid->addWidget(label, 0, 0);
        grid->addWidget(m_text, 1, 0);
        m_centreText = new QCheckBox(tr("&Center on web page"), this);
        m_centreText->setObjectName(QStringLiteral("Check3"));
        grid->addWidget(m_centreText, 2, 0);
        m_stages->addWidget(makeStage(4,
                                      {tr("Some Text to include on your new home page i.e. something about yourself or "
                                          "about your business.")},
                                      grid));
    }
    // Stage 5: three links.
    {
        auto *grid = new QGridLayout;
        const char *textNames[] = {"Text6", "Text8", "Text10"};
        const char *urlNames[] = {"Text7", "Text9", "Text11"};
        for (int i = 0; i < 3; ++i) {
            auto *group = new QGroupBox(tr("Link %1").arg(i + 1), this);
            auto *g = new QGridLayout(group);
            m_linkTexts[size_t(i)] = field(group, textNames[i]);
            m_linkUrls[size_t(i)] = field(group, urlNames[i]);
            // Each link's own mnemonics: the first letters would clash across the three groups.
            addRow(g, 0, i == 0 ? tr("&Text :") : i == 1 ? tr("Te&xt :") : tr("T&ext :"), m_linkTexts[size_t(i)], group);
            addRow(g, 1, i == 0 ? tr("&URL :") : i == 1 ? tr("U&RL :") : tr("UR&L :"), m_linkUrls[size_t(i)], group);
            // The link URL pickers browse under the web document title.
            g->addWidget(pickers(m_linkUrls[size_t(i)], QString::fromLatin1(wizardservices::WebDocumentTitle)), 1, 2);
            grid->addWidget(group, i, 0);
        }
        m_centreLinks = new QCheckBox(tr("&Center on web page"), this);
        m_centreLinks->setObjectName(QStringLiteral("Check6"));
        grid->addWidget(m_centreLinks, 3, 0);
        m_stages->addWidget(makeStage(5,
                                      {tr("Some Links to other web pages .. you don`t have to include any but `dead "
                                          "end` sites are usually annoying.")},
                                      grid));
    }
    // Stage 6: author and e-mail.
    {
        auto *grid = new QGridLayout;
        m_author = field(this, "Text13");
        m_email = field(this, "Text12");
        addRow(grid, 0, tr("&Author/Company"), m_author, this);
        addRow(grid, 1, tr("Your &E-Mail Address"), m_email, this);
        m_centreContact = new QCheckBox(tr("&Center on web page"), this);
        m_centreContact->setObjectName(QStringLiteral("Check4"));
        m_updated = new QCheckBox(tr("&Updated Time and Date"), this);
        m_updated->setObjectName(QStringLiteral("Check5"));
        grid->addWidget(m_centreContact, 2, 1);
        grid->addWidget(m_updated, 3, 1);
        m_stages->addWidget(makeStage(
            6,
            {tr("Your Name or Company name you want to be displayed on your web page as a point of contact or to show "
                "everyone you can make a web page."),
             tr("And last but not least,  your E-Mail address so people can click on a link on your web page and "
                "E-Mail you comments.")},
            grid));
    }

    m_stageCaption = new QLabel(this);
    QFont captionFont = m_stageCaption->font();
    captionFont.setBold(true);
    m_stageCaption->setFont(captionFont);
    m_cancel = makeButton(tr("&Cancel"), "cmdCancel");
    // Cancel goes through this class's reject, which skips the question on the last stage.
    connect(m_cancel, &QPushButton::clicked, this, &HomePageWizard::reject);
    m_back = makeButton(tr("&Back"), "cmdBack");
    // showStage clamps the number, so stepping back from stage 1 would stay there; the button is
    // disabled on that stage anyway.
    connect(m_back, &QPushButton::clicked, this, [this] { showStage(m_stage - 1); });
    m_next = makeButton(tr("&Next"), "cmdNext", true);
    connect(m_next, &QPushButton::clicked, this, &HomePageWizard::next);
    m_finished = makeButton(tr("&Finished"), "cmdFinished", true);
    connect(m_finished, &QPushButton::clicked, this, &HomePageWizard::finished);
    m_help = makeHelpButton();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_stageCaption);
    buttons->addStretch();
    for (QPushButton *b : {m_help, m_cancel, m_back, m_next, m_finished})
        buttons->addWidget(b);
    auto *main = new QVBoxLayout(this);
    main->addWidget(m_stages);
    main->addLayout(buttons);
    setMinimumWidth(560);

    // The dialog opens on stage 1 with Next disabled until a template has been read; finishLoad
    // comes last.
    showStage(1);
    finishLoad();
}

UrlPickerButtons *HomePageWizard::pickers(QLineEdit *field, const QString &fileTitle)
{
    // Each picker set offers stored URLs, the URL wizard and file browsing, and writes into field.
    auto *buttons = new UrlPickerButtons(env(), field,
                                         UrlPickerButtons::StoredUrlButton | UrlPickerButtons::UrlWizardButton
                                             | UrlPickerButtons::BrowseButton,
                                         this);
    // Browsing is filtered by the default extension from the settings.
    buttons->setBrowse(fileTitle, wizardservices::defaultExtensionFilter(env().state.settings.defaultExtension));
    // The whole path as a file URL, made by the platform's rules.
    buttons->setPathTransform([](const QString &path) { return QUrl::fromLocalFile(path).toString(); });
    return buttons;
}

// The fields come first, then each info text as its own wrapping label, then a stretch that holds
// them at the top.
QWidget *HomePageWizard::makeStage(int number, const QStringList &infoTexts, QLayout *fields)
{
    auto *page = new QWidget(m_stages);
    page->setObjectName(QStringLiteral("Stage%1").arg(number));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    for (const QString &t : infoTexts)
        layout->addWidget(infoLabel(t, page));
    layout->addStretch();
    return page;
}

void HomePageWizard::showStage(int stage)
{
    // Stages outside 1 to 6 are clamped into that range.
    m_stage = qBound(1, stage, StageCount);
    m_stages->setCurrentIndex(m_stage - 1);
    m_stageCaption->setText(tr("Stage %1/%2").arg(m_stage).arg(StageCount));
    const bool first = m_stage == 1;
    // Stage 1 shows mixed-case captions and later stages upper-case ones; each keeps the same
    // mnemonic letter.
    m_cancel->setText(first ? tr("&Cancel") : tr("&CANCEL"));
    m_back->setText(first ? tr("&Back") : tr("&BACK"));
    m_next->setText(first ? tr("&Next") : tr("&NEXT"));
    m_finished->setText(first ? tr("&Finished") : tr("&FINISHED"));
    m_back->setEnabled(!first);
    // Next needs a later stage and, on stage 1, a template already read. Finished is enabled only
    // on stage 6, and Help is shown only on stage 1.
    m_next->setEnabled(m_stage < StageCount && (!first || m_templateRead));
    m_finished->setEnabled(m_stage == StageCount);
    m_help->setVisible(first);
    // Focus moves to the widget that follows the current stage page in the focus chain.
    if (QWidget *focus = m_stages->currentWidget()->nextInFocusChain())
        focus->setFocus();
}

QString HomePageWizard::selectedTemplatePath() const
{
    const QListWidgetItem *item = m_templates->currentItem();
    // With no selection the path is empty, which templateClicked takes as nothing to read.
    if (!item)
        return {};
    return QDir(env().state.programFolder).filePath(item->text());
}

std::optional<QString> HomePageWizard::readTemplate(const QString &path)
{
    // The busy pointer covers only the read; ending it before the message keeps the pointer normal
    // while the message waits.
    BusyPointer busy(env().documents);
    std::optional<QString> text;
    QString decoded;
    // readData reports success and fills decoded; on failure the result stays empty and the
    // CannotOpen message is shown.
    if (documentfile::readData(path, &decoded))
        text = decoded;
    busy.end();
    if (!text)
        env().messages.show(QString::fromLatin1(CannotOpen), QMessageBox::Ok, QMessageBox::NoIcon);
    return text;
}

void HomePageWizard::templateClicked()
{
    const QString path = selectedTemplatePath();
    if (path.isEmpty())
        return;
    const std::optional<QString> text = readTemplate(path);
    if (!text)
        return;
    const TemplateDescription d = homepagegenerator::readDescription(*text);
    m_descTitle->setText(d.title);
    m_descAuthor->setText(d.author);
    m_descNotes->setText(d.notes);
    // Once a template has been read, showStage is run again for the current stage so that Next
    // becomes enabled.
    m_templateRead = true;
    showStage(m_stage);
}

void HomePageWizard::next()
{
    // The path is taken only when leaving stage 1, the only stage that shows the list.
    if (m_stage == 1)
        m_templatePath = selectedTemplatePath();
    showStage(m_stage + 1);
}

void HomePageWizard::finished()
{
    // The template is read again from disk at the end rather than kept from the click; if that
    // read fails, the dialog stays open on stage 6.
    const std::optional<QString> text = readTemplate(m_templatePath);
    if (!text)
        return;
    finishWith(homepagegenerator::generateHomePage(*text, options(), nowText()));
}

void HomePageWizard::reject()
{
    // On the last stage Cancel leaves at once, without the question.
    if (m_stage == StageCount) {
        // Calling QDialog::reject directly skips WizardDialog's reject and its question.
        QDialog::reject();
        return;
    }
    WizardDialog::reject();
}

HomePageOptions HomePageWizard::options() const
{
    HomePageOptions o;
    o.title = m_title->text();
    o.heading = m_heading->text();
    o.centreHeading = m_centreHeading->isChecked();
    o.background = m_background->text();
    o.picture = m_picture->text();
    o.centrePicture = m_centrePicture->isChecked();
    // The editor's lines end in LF; the page's in CR LF.
    o.text = m_text->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    o.centreText = m_centreText->isChecked();
    // All three links are passed on; buildPieces drops those with empty text.
    for (size_t i = 0; i < 3; ++i)
        o.links[i] = {m_linkTexts[i]->text(), m_linkUrls[i]->text()};
    o.centreLinks = m_centreLinks->isChecked();
    o.author = m_author->text();
    o.email = m_email->text();
    o.centreContact = m_centreContact->isChecked();
    o.updated = m_updated->isChecked();
    // The tag case comes from the application settings, not from a stage of the wizard.
    o.uppercaseTags = env().state.settings.uppercaseTags;
    return o;
}
