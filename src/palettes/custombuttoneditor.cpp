/*
 * Edits one custom button's record: its description, icon, action and command. The button number
 * comes from the app state, held to 1 to 10, and the record's fields fill the form. The icon panel
 * opens inline when the icon or Change is clicked, and the chosen action decides which command
 * widgets show. Save Changes writes the form back into the settings record and saves the setup;
 * the QMS and file buttons may also leave an answer for the caller.
 */
#include "palettes/custombuttoneditor.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/commandbrowser.h"
#include "command/filechooser.h"
#include "palettes/customiconpanel.h"
#include "palettes/toolbaricons.h"
#include "options/setupstore.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int IconBoxSize = 32;
constexpr const char *ActionCaptions[3] = {"&Nothing", "Macro Co&mmand", "&Run A Macro"};
}  // namespace

CustomButtonEditor::CustomButtonEditor(ActionEnv &env, QWidget *parent)
    : QDialog(parent), m_env(env), m_number(qBound(1, env.state.currentCustomButton, 10))
{
    const CustomButton &record = env.state.settings.customButtons[size_t(m_number - 1)];
    // An icon index outside the icon set is held to the first or last icon.
    m_icon = qBound(0, record.iconIndex, toolbaricons::CustomIconCount - 1);
    setObjectName(QStringLiteral("custbutedit"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *heading = new QLabel(QString::fromLatin1(Heading) + u' ' + QString::number(m_number), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);

    auto *descriptionLabel = new QLabel(tr("&Description"), this);
    m_description = new QLineEdit(record.description, this);
    m_description->setObjectName(QStringLiteral("txtDescription"));
    m_description->setMinimumWidth(320);
    descriptionLabel->setBuddy(m_description);

    m_iconLabel = new QLabel(tr("&Icon"), this);
    m_iconBox = new QToolButton(this);
    m_iconBox->setObjectName(QStringLiteral("imgIcon"));
    m_iconBox->setIconSize(QSize(IconBoxSize, IconBoxSize));
    m_iconBox->setIcon(toolbaricons::customIcon(m_icon));
    m_iconLabel->setBuddy(m_iconBox);
    m_iconLabel->installEventFilter(this);
    auto *change = new QPushButton(tr("Chan&ge"), this);
    change->setObjectName(QStringLiteral("cmdChange"));
    change->setAutoDefault(false);
    m_icons = new CustomIconPanel(this);
    // The panel stays hidden until it is asked for; the fixed-size layout grows the dialog when it
    // shows.
    m_icons->hide();

    auto *actionBox = new QGroupBox(tr("Action"), this);
    auto *actionLayout = new QHBoxLayout(actionBox);
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_actions[i] = new QRadioButton(tr(ActionCaptions[i]), actionBox);
        m_actions[i]->setObjectName(QStringLiteral("optAction%1").arg(i));
        // The button ids are the action numbers 0 to 2 that action() returns.
        group->addButton(m_actions[i], i);
        actionLayout->addWidget(m_actions[i]);
    }
    // A stored action outside 0 to 2 is held to the nearest valid one.
    m_actions[qBound(0, record.action, 2)]->setChecked(true);

    m_commandLabel = new QLabel(this);
    m_command = new QLineEdit(record.command, this);
    m_command->setObjectName(QStringLiteral("txtCommand"));
    m_commandLabel->setBuddy(m_command);
    m_qms = new QPushButton(tr("&QMS"), this);
    m_qms->setObjectName(QStringLiteral("cmdQMS"));
    m_file = new QPushButton(QStringLiteral("..."), this);
    m_file->setObjectName(QStringLiteral("cmdFile"));
    for (QPushButton *b : {m_qms, m_file})
        b->setAutoDefault(false);

    auto *save = new QPushButton(tr("&Save Changes"), this);
    save->setObjectName(QStringLiteral("cmdSave"));
    // Save is the only default button, and the others have autoDefault off, so Enter always saves.
    save->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setEnabled(false);

    auto *fields = new QGridLayout;
    fields->addWidget(descriptionLabel, 0, 0);
    fields->addWidget(m_description, 0, 1);
    fields->addWidget(m_iconLabel, 1, 0);
    auto *iconRow = new QHBoxLayout;
    iconRow->addWidget(m_iconBox);
    iconRow->addWidget(change);
    iconRow->addStretch();
    fields->addLayout(iconRow, 1, 1);
    // The command row sits under the action choice, as the action decides it.
    auto *commandRow = new QHBoxLayout;
    commandRow->addWidget(m_commandLabel);
    commandRow->addWidget(m_command, 1);
    commandRow->addWidget(m_qms);
    commandRow->addWidget(m_file);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto *main = new QVBoxLayout(this);
    // The dialog takes its layout's size and resizes as the icon panel and the command row show or
    // hide.
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->addWidget(heading);
    main->addLayout(fields);
    main->addWidget(m_icons);
    main->addWidget(actionBox);
    main->addLayout(commandRow);
    main->addLayout(buttons);

    connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
        // idToggled fires both for the button turned off and for the one turned on. Reacting only
        // to "on" updates once per change.
        if (on)
            showAction();
    });
    // Clicking the icon itself and clicking Change both open the panel.
    auto showIcons = [this] { m_icons->show(); };
    connect(m_iconBox, &QToolButton::clicked, this, showIcons);
    connect(change, &QPushButton::clicked, this, showIcons);
    connect(m_icons, &CustomIconPanel::iconChosen, this, &CustomButtonEditor::chooseIcon);
    connect(m_file, &QPushButton::clicked, this, &CustomButtonEditor::chooseMacro);
    connect(m_qms, &QPushButton::clicked, this, &CustomButtonEditor::browseCommands);
    // The record is written before the dialog closes as accepted.
    connect(save, &QPushButton::clicked, this, [this] {
        saveChanges();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sets up the command row for the stored action.
    showAction();
}

int CustomButtonEditor::action() const
{
    for (int i = 0; i < 3; ++i)
        if (m_actions[i]->isChecked())
            return i;
    // When no button is checked, the action counts as Nothing.
    return 0;
}

void CustomButtonEditor::showAction()
{
    const int a = action();
    // Nothing hides the whole command row. Macro Command shows QMS, and Run A Macro shows the file
    // button and the macro caption.
    m_commandLabel->setVisible(a != 0);
    m_command->setVisible(a != 0);
    m_qms->setVisible(a == 1);
    m_file->setVisible(a == 2);
    m_commandLabel->setText(tr(a == 2 ? MacroCaption : CommandCaption));
}

void CustomButtonEditor::chooseIcon(int index)
{
    m_icon = index;
    m_iconBox->setIcon(toolbaricons::customIcon(index));
    // Choosing an icon closes the panel; the icon is stored only when changes are saved.
    m_icons->hide();
}

void CustomButtonEditor::chooseMacro()
{
    // The macro file dialog starts in the program folder.
    const QString folder = m_env.state.programFolder;
    if (const auto path = chooseFileToOpen(m_env, QString::fromLatin1(MacroTitle), folder,
                                           QString::fromLatin1(MacroFilter))) {
        // The chosen path becomes both the answer for the caller and the command text.
        m_answer = *path;
        m_command->setText(*path);
    }
}

void CustomButtonEditor::browseCommands()
{
    // The leading :: calls the free function, not this member of the same name.
    const CommandPick pick = ::browseCommands(m_env);
    // The answer and the command are taken separately, and an empty pick changes neither.
    if (pick.answer)
        m_answer = pick.answer;
    if (pick.command)
        m_command->setText(*pick.command);
}

void CustomButtonEditor::saveChanges()
{
    CustomButton &record = m_env.state.settings.customButtons[size_t(m_number - 1)];
    record.description = m_description->text();
    record.iconIndex = m_icon;
    record.command = m_command->text();
    // The command text is saved as it stands, even when the action is Nothing.
    record.action = action();
    // Hands the environment to setupstore::save once the record is written.
    setupstore::save(m_env);
}

bool CustomButtonEditor::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the Icon label also opens the panel; the buddy link alone would only move focus
    // to the icon box.
    if (watched == m_iconLabel && event->type() == QEvent::MouseButtonRelease)
        m_icons->show();
    return QDialog::eventFilter(watched, event);
}
