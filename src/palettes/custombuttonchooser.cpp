/*
 * Shows the ten custom buttons with their icons from the settings and opens the button editor for
 * the one clicked. Hovering a button puts its description in the caption label. Choosing a button
 * stores its number in the app state, runs the editor, and then closes the chooser, keeping any
 * answer the editor gave.
 */
#include "palettes/custombuttonchooser.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "palettes/custombuttons.h"
#include "palettes/toolbaricons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int IconSize = 32;
}  // namespace

CustomButtonChooser::CustomButtonChooser(ActionEnv &env, QWidget *parent) : QDialog(parent), m_env(env)
{
    setObjectName(QStringLiteral("cbutton"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *row = new QHBoxLayout;
    const auto &records = env.state.settings.customButtons;
    // There is one button per settings record, so the records must hold at least ten entries.
    for (int i = 0; i < 10; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("cmdCustom%1").arg(i + 1));
        b->setIcon(toolbaricons::customIcon(records[size_t(i)].iconIndex));
        b->setIconSize(QSize(IconSize, IconSize));
        b->setAccessibleName(records[size_t(i)].description);
        b->installEventFilter(this);
        row->addWidget(b);
        m_buttons[i] = b;
        connect(b, &QToolButton::clicked, this, [this, i] { choose(i); });
    }
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("lblCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setMinimumHeight(m_caption->fontMetrics().height() + 6);

    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto *main = new QVBoxLayout(this);
    main->addLayout(row);
    main->addWidget(m_caption);
    main->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CustomButtonChooser::choose(int index)
{
    // The button stays drawn pressed for as long as the editor is open.
    m_buttons[index]->setDown(true);
    m_env.documents.letEventsRun();
    // The number is 1-based, as the editor reads it.
    m_env.state.currentCustomButton = index + 1;
    if (const std::optional<QString> answer = editCustomButton(m_env))
        m_answer = answer;
    m_buttons[index]->setDown(false);
    // The chooser closes as accepted whether or not the editor saved anything.
    accept();
}

bool CustomButtonChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter)
        for (int i = 0; i < 10; ++i)
            if (watched == m_buttons[i])
                m_caption->setText(m_env.state.settings.customButtons[size_t(i)].description);
    return QDialog::eventFilter(watched, event);
}
