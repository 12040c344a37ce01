/*
 * Builds the background sound dialog on PageWizardDialog: a sound file field with a browse button,
 * and an editable loop box. Done ends the dialog with the BGSOUND tag from generateBgSound, and
 * Preview shows the same tag. Both read the fields through options().
 */
#include "wizards/bgsounddialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr WizardProfile BgSoundProfile{
    .caption = "Background Sound", .objectName = "BGSound", .helpContext = 119, .normalise = false};
// The filter is written as description and pattern pairs, each part separated by a bar.
constexpr const char *SoundFilter = "Media Files (*.MID)|*.mid|WAV Files (*.WAV)|*.wav|All Files (*.*)|*.*";
constexpr const char *SoundTitle = "Sound ?";
}  // namespace

BgSoundDialog::BgSoundDialog(ActionEnv &env, QWidget *parent) : PageWizardDialog(env, BgSoundProfile, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    m_file = new QLineEdit(this);
    m_file->setMinimumWidth(260);
    auto *fileLabel = new QLabel(tr("&Sound File :"), this);
    fileLabel->setBuddy(m_file);
    grid->addWidget(fileLabel, 0, 0);
    grid->addWidget(m_file, 0, 1);
    auto *row = new QHBoxLayout;
    grid->addLayout(row, 0, 2);
    addButton(row, QStringLiteral("..."), [this] {
        // The picker starts in the htmlHome setting; an empty link leaves the field as it was.
        const QString link = pickFileLink(QString::fromLatin1(SoundTitle), state().settings.htmlHome,
                                          QString::fromLatin1(SoundFilter));
        if (!link.isEmpty())
            m_file->setText(link);
    })->setMaximumWidth(32);

    m_loop = new QComboBox(this);
    m_loop->setEditable(true);
    m_loop->addItems(bgSoundLoops());
    // No item is chosen and the edit text is cleared, so the loop box starts blank instead of
    // showing Infinite.
    m_loop->setCurrentIndex(-1);
    m_loop->clearEditText();
    auto *loopLabel = new QLabel(tr("&Loop :"), this);
    loopLabel->setBuddy(m_loop);
    grid->addWidget(loopLabel, 1, 0);
    grid->addWidget(m_loop, 1, 1);

    watchTyping(m_loop);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    addButton(buttons, tr("&Done"), [this] { finishWith(generateBgSound(options())); })->setDefault(true);
    addButton(buttons, tr("&Preview"), [this] { showPreview(generateBgSound(options())); });
    addHelpButton(buttons);
    addCancelButton(buttons);
    finishLoad();
}

// currentText reads the editable text, so a typed count such as 25 is used just like a listed one.
BgSoundOptions BgSoundDialog::options() const { return {m_file->text(), m_loop->currentText()}; }
