/*
 * Lists the macro files of the program folder and runs, creates, edits or deletes them; after each
 * change the list is reread and the same name selected again if it still exists. Edits go through
 * a modal MacroEditor. The dialog gathers a result text and a selection name in m_answers, which
 * leaveAnswers copies into wizardResult and wizardSelection both just before a macro runs and
 * after the dialog closes. showMacroDialog wires the run callback, openMacroDialog supplies
 * macrorunner::run, and MACROS? opens it.
 */
#include "command/macrodialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "command/macroeditor.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "command/macrofiles.h"
#include "command/macrorunner.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

MacroDialog::MacroDialog(ActionEnv &env, RunMacro runMacro, QWidget *parent)
    : QDialog(parent), m_env(env), m_runMacro(std::move(runMacro))
{
    setObjectName(QStringLiteral("Rnmacro"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *frame = new QGroupBox(QString::fromLatin1(Frame), this);
    auto *label = new QLabel(tr("&Macros"), frame);
    m_files = new QListWidget(frame);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setMinimumSize(260, 220);
    label->setBuddy(m_files);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(label);
    frameLayout->addWidget(m_files);

    auto *buttons = new QVBoxLayout;
    // Each button connects straight to a member slot and goes into the button column in order; Run
    // becomes the default.
    auto button = [this, buttons](const QString &caption, const char *name, void (MacroDialog::*slot)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    button(tr("&Run"), "cmdRun", &MacroDialog::runSelected)->setDefault(true);
    button(tr("&New"), "cmdNew", &MacroDialog::newMacro);
    button(tr("&Edit"), "cmdEdit", &MacroDialog::editSelected);
    button(tr("&Delete"), "cmdDelete", &MacroDialog::deleteSelected);
    buttons->addStretch();
    auto *done = new QPushButton(tr("&Done"), this);
    done->setObjectName(QStringLiteral("cmdDone"));
    done->setAutoDefault(false);
    buttons->addWidget(done);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    // A double-click runs the selected macro, just like Run.
    connect(m_files, &QListWidget::itemDoubleClicked, this, &MacroDialog::runSelected);

    auto *main = new QHBoxLayout(this);
    main->addWidget(frame, 1);
    main->addLayout(buttons);
    // At construction nothing is selected yet, so the first fill selects no item.
    refresh();
}

void MacroDialog::refresh()
{
    // The name is taken before clear(), because clearing deletes the items that hold it.
    const QString current = selectedName();
    m_files->clear();
    m_files->addItems(macrofiles::list(m_env.state.programFolder));
    const auto found = m_files->findItems(current, Qt::MatchExactly);
    // Only an item with exactly the same text is selected again; a deleted file leaves nothing
    // selected.
    if (!current.isEmpty() && !found.isEmpty())
        m_files->setCurrentItem(found.first());
}

QString MacroDialog::selectedName() const
{
    const QList<QListWidgetItem *> selected = m_files->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void MacroDialog::runSelected()
{
    // Without a selection the path is the folder alone, which the runner cannot open.
    m_runMacro(m_env.state.programFolder + selectedName());
    // A macro run ends by closing the dialog.
    accept();
}

void MacroDialog::newMacro()
{
    // The result starts empty for a new macro, and stays empty if the editor gives no answer.
    m_answers.result = QString();
    const QString answer = m_env.messages.input(QString::fromLatin1(NewPrompt), QString::fromLatin1(NewTitle),
                                                QString::fromLatin1(NewDefault));
    if (answer.isEmpty())
        return;
    if (!macrofiles::isPlainFileName(answer)) {
        m_env.messages.show(QString::fromLatin1(BadName) + answer);
        return;
    }
    const QString name = macrofiles::newMacroName(answer);
    // The selection holds the file name that newMacroName gives, not the text typed; the editor
    // opens with empty text.
    m_answers.selection = name;
    openEditor(name, QString());
}

void MacroDialog::editSelected()
{
    const QString name = selectedName();
    if (name.isEmpty()) {
        m_env.messages.show(QString::fromLatin1(NoMacroSelected));
        return;
    }
    QString text;
    BusyPointer busy(m_env.documents);
    const bool read = macrofiles::read(m_env.state.programFolder + name, &text);
    // The busy pointer covers only the read and ends before any message box.
    busy.end();
    if (!read) {
        m_env.messages.showFailure(QString::fromLatin1(CannotOpen) + name);
        return;
    }
    // The text just read becomes the result, and stays so unless the editor gives an answer.
    m_answers.result = text;
    m_answers.selection = name;
    openEditor(name, text);
}

void MacroDialog::openEditor(const QString &name, const QString &text)
{
    MacroEditor editor(m_env, name, text, this);
    m_env.dialogs.run(editor);
    if (editor.answer())
        m_answers.result = editor.answer();
    // The list is reread after the editor, which may have made or renamed files.
    refresh();
}

void MacroDialog::deleteSelected()
{
    const QString name = selectedName();
    if (name.isEmpty()) {
        m_env.messages.show(QString::fromLatin1(NoMacroSelected));
        return;
    }
    if (m_env.messages.show(QString::fromLatin1(DeleteQuestion), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Question, QString::fromLatin1(DeleteTitle))
        != QMessageBox::Yes)
        return;
    // The list is reread whether or not the delete worked.
    if (!QFile::remove(m_env.state.programFolder + name))
        m_env.messages.showFailure(QString::fromLatin1(CannotDelete) + name + "`");
    refresh();
}

namespace {
void leaveAnswers(AppState &state, MacroDialog &dialog)
{
    const MacroDialog::Answers answers = dialog.takeAnswers();
    // Only the slots that hold a value overwrite the state; the others keep what was there.
    if (answers.result)
        state.wizardResult = *answers.result;
    if (answers.selection)
        state.wizardSelection = *answers.selection;
}
}  // namespace

void showMacroDialog(ActionEnv &env, const MacroDialog::RunMacro &runMacro)
{
    // shown is set just after construction and before the dialog runs; the callback runs only from
    // runSelected while the dialog is shown, so it is never null there.
    MacroDialog *shown = nullptr;
    // A macro run from the dialog finds the slots as the dialog's steps left them.
    MacroDialog dialog(
        env,
        [&env, &shown, &runMacro](const QString &path) {
            // The answers reach the state before the macro runs, so the macro finds them; they are
            // taken again after the dialog closes.
            leaveAnswers(env.state, *shown);
            runMacro(path);
        },
        env.documents.dialogParent());
    shown = &dialog;
    env.dialogs.run(dialog);
    leaveAnswers(env.state, dialog);
}

void openMacroDialog(ActionEnv &env)
{
    // Runs the macro at the given path through macrorunner with the same env.
    showMacroDialog(env, [&env](const QString &path) { macrorunner::run(env, path); });
}

void registerMacroDialogActions(ActionEnv &env)
{
    // The lambda holds env by reference and ignores the context, so runCommand answers false for
    // MACROS?.
    env.dispatcher.setAction(QString::fromLatin1(kw::MacrosAsk), [&env](CommandContext &) { openMacroDialog(env); });
}
