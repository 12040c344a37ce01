#include "dialogs/codepreviewdialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/insertion.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CodePreviewDialog::CodePreviewDialog(ActionEnv &env, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    AppState &state = env.state;
    insertion::normaliseSlots(state);
    m_text = (state.wizardResult + state.wizardMiddleText + state.wizardClosingPart).left(MaxCharacters);
    state.wizardResult.clear();
    state.wizardMiddleText.clear();
    state.wizardClosingPart.clear();

    auto *text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Text1"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The pane's CR LF breaks shown as lines.
    text->setPlainText(QString(m_text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    text->setMinimumSize(480, 260);

    auto *close = new QPushButton(tr("&CLOSE"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);
    auto *main = new QVBoxLayout(this);
    main->addWidget(text);
    main->addLayout(buttons);
}
