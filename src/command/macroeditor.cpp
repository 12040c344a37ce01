/*
 * Builds the Macro Editor dialog around a plain-text box that holds the macro's text in editor
 * form, and writes that text back to the program folder on Save. Save accepts the dialog only when
 * the write succeeds, so a failed write leaves the text in place for another try. The commands
 * button opens the command browser, inserts the chosen command at the cursor and keeps the
 * browser's answer. Any rejection then overwrites that answer with the cancel marker, which
 * answer() reports.
 */
#include "command/macroeditor.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "command/commandbrowser.h"
#include "command/macrofiles.h"
#include "platform/messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

MacroEditor::MacroEditor(ActionEnv &env, const QString &name, const QString &text, QWidget *parent)
    : QDialog(parent), m_env(env), m_name(name)
{
    setObjectName(QStringLiteral("Macedit"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *frame = new QGroupBox(QString::fromLatin1(FramePrefix) + m_name, this);
    frame->setObjectName(QStringLiteral("fraMacro"));
    auto *label = new QLabel(tr("&Commands"), frame);
    m_text = new QPlainTextEdit(frame);
    m_text->setObjectName(QStringLiteral("txtMacro"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setMinimumSize(460, 300);
    // The file's CR LF breaks become LF for the editor; save() turns them back with toFileText.
    m_text->setPlainText(macrofiles::toEditorText(text));
    label->setBuddy(m_text);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(label);
    frameLayout->addWidget(m_text);

    auto button = [this](const QString &caption, const char *name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // With auto-default off, none of these buttons becomes the default that Enter would press.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *saveButton = button(tr("&Save"), "cmdSave");
    QPushButton *cancel = button(tr("&Cancel"), "cmdCancel");
    QPushButton *commands = button(tr("QMS Co&mmands"), "cmdQMS");
    QPushButton *help = button(tr("&Help"), "cmdHelp");
    help->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(commands);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto *main = new QVBoxLayout(this);
    main->addWidget(frame);
    main->addLayout(buttons);

    connect(saveButton, &QPushButton::clicked, this, [this] {
        if (save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(commands, &QPushButton::clicked, this, &MacroEditor::insertCommand);
    // Every rejection, whether from Cancel, Escape or the close box, replaces any answer kept from
    // a command browser with the cancel marker.
    connect(this, &QDialog::rejected, this, [this] { m_answer = QString::fromLatin1(CancelMarker); });
}

bool MacroEditor::save()
{
    BusyPointer busy(m_env.documents);
    QString error;
    // The path is the program folder and the name joined by plain concatenation, with no separator
    // added here.
    const bool saved = macrofiles::write(m_env.state.programFolder + m_name,
                                         macrofiles::toFileText(m_text->toPlainText()), &error);
    // The busy pointer ends before the warning appears, on success and failure alike.
    busy.end();
    if (!saved)
        m_env.messages.show(error, QMessageBox::Ok, QMessageBox::Warning);
    return saved;
}

void MacroEditor::insertCommand()
{
    const CommandPick pick = browseCommands(m_env);
    // A pick without an answer leaves an earlier answer in place; only a present answer replaces
    // it.
    if (pick.answer)
        m_answer = pick.answer;
    if (pick.command) {
        m_text->insertPlainText(*pick.command);
        m_text->setFocus();
    }
}
