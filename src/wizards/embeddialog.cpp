/*
 * Builds the embedded-document dialog: a file field with a stored-URL picker and a browse button,
 * plus width and height fields, whose texts options() gathers into EmbedOptions. OK and Preview
 * both pass these options through generateEmbed; OK finishes the dialog with the result, while
 * Preview only shows it. finishLoad() is called last, after every field and button exists.
 */
#include "wizards/embeddialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "dialogs/urlpickerbuttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr WizardProfile EmbedProfile{
    .caption = "Embedded Document", .objectName = "docins", .helpContext = 122, .normalise = false};
constexpr const char *EmbedFilter = "All Files (*.*)|*.*";
constexpr const char *EmbedTitle = "Embedded file ?";
}  // namespace

EmbedDialog::EmbedDialog(ActionEnv &env, QWidget *parent) : PageWizardDialog(env, EmbedProfile, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    m_file = new QLineEdit(this);
    m_file->setMinimumWidth(260);
    auto *fileLabel = new QLabel(tr("&File :"), this);
    fileLabel->setBuddy(m_file);
    grid->addWidget(fileLabel, 0, 0);
    grid->addWidget(m_file, 0, 1);
    auto *pickers = new QHBoxLayout;
    grid->addLayout(pickers, 0, 2);
    pickers->addWidget(new UrlPickerButtons(env, m_file, UrlPickerButtons::StoredUrlButton, this));
    addButton(pickers, QStringLiteral("..."), [this] {
        // The browse dialog starts in the document folder held in the app state.
        const QString link =
            pickFileLink(QString::fromLatin1(EmbedTitle), state().documentFolder, QString::fromLatin1(EmbedFilter));
        // An empty pick leaves whatever the field already holds.
        if (!link.isEmpty())
            m_file->setText(link);
    })->setMaximumWidth(32);

    m_width = new QLineEdit(this);
    auto *widthLabel = new QLabel(tr("&Width :"), this);
    widthLabel->setBuddy(m_width);
    grid->addWidget(widthLabel, 1, 0);
    grid->addWidget(m_width, 1, 1);
    m_height = new QLineEdit(this);
    auto *heightLabel = new QLabel(tr("H&eight :"), this);
    heightLabel->setBuddy(m_height);
    grid->addWidget(heightLabel, 2, 0);
    grid->addWidget(m_height, 2, 1);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    addButton(buttons, tr("&OK"), [this] { finishWith(generateEmbed(options())); })->setDefault(true);
    addButton(buttons, tr("&Preview"), [this] { showPreview(generateEmbed(options())); });
    addHelpButton(buttons);
    addCancelButton(buttons);
    finishLoad();
}

// The three texts go in file, width, height order, exactly as typed, with no trimming or checks.
EmbedOptions EmbedDialog::options() const { return {m_file->text(), m_width->text(), m_height->text()}; }
