/*
 * Connects the stored browser list to the command dispatcher. It loads and saves the list file in
 * the program folder, writes a browser preview copy of the active document, and starts browsers or
 * other programs as detached processes without a shell. The shared state is BrowserState inside
 * env.state: the entries, the last browser and an update-mode flag. Each BROWSER command clears
 * that flag first. useDefaultBrowsers sets it only when a last browser exists, and
 * previewInBrowser consumes it, so a preview skips the dialog only when the flag was set within
 * the same command.
 */
#include "web/browseractions.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "output/previewcopy.h"
#include "storage/documentfile.h"
#include "output/quickview.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "web/browserlist.h"
#include "web/browsersdialog.h"

#include <QProcess>

namespace browsers {

namespace {

QString listPath(const ActionEnv &env) { return env.state.programFolder + QString::fromLatin1(browserlist::FileName); }

bool offersDde(const QString &kind)
{
    return kind == QLatin1String(browserlist::KindMsie3) || kind == QLatin1String(browserlist::KindNetscape);
}

void runBrowsersDialog(ActionEnv &env)
{
    BrowsersDialog dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
}

}  // namespace

void loadBrowserList(ActionEnv &env)
{
    QList<BrowserEntry> &entries = env.state.part<BrowserState>().entries;
    bool complete = false;
    QString text;
    // A missing or unreadable file leaves the list empty. A file that was read but is incomplete
    // keeps the entries that parsed.
    const bool read = documentfile::readData(listPath(env), &text);
    if (read)
        complete = browserlist::read(text, entries);
    else
        entries.clear();
    // Any incomplete load writes the file again from the list in memory. A file that was read is
    // first copied aside, so its contents outlive the overwrite.
    if (!complete) {
        if (read)
            documentfile::keepDamagedCopy(listPath(env));
        saveBrowserList(env);
    }
}

void saveBrowserList(ActionEnv &env)
{
    // The write result is not checked, so a failed save is silent.
    documentfile::writeAtomically(listPath(env), browserlist::write(env.state.part<BrowserState>().entries).toUtf8(), nullptr);
}

bool launchBrowser(ActionEnv &env, const BrowserEntry &entry, const QStringList &arguments)
{
    // The location is the program, whole (it may hold blanks); the arguments
    // go to it as they are, and no shell reads either.
    if (!entry.location.isEmpty() && QProcess::startDetached(entry.location, arguments))
        return true;
    env.messages.showFailure(QString::fromLatin1(NotFoundStart) + entry.location + QString::fromLatin1(NotFoundEnd));
    return false;
}

bool launchProgram(ActionEnv &env, const QString &commandLine)
{
    // The program and its arguments are split as a command line; no shell sees them.
    QStringList parts = QProcess::splitCommand(commandLine);
    // An empty or all-blank command line gives no program and ends in the launch error message.
    const QString program = parts.isEmpty() ? QString() : parts.takeFirst();
    if (!program.isEmpty() && QProcess::startDetached(program, parts))
        return true;
    env.messages.show(QString::fromLatin1(LaunchError));
    return false;
}

bool showFileByDde(const QString &, const QString &) { return false; }

void showInBrowser(ActionEnv &env, const BrowserEntry &entry)
{
    const QString path = env.state.part<previewcopy::PreviewState>().path;
    const QStringList arguments = browserlist::commandArguments(entry.commandTemplate, path);
    // showFileByDde returns false, so this always goes on to the command-line launch, even when
    // the setting and the kind allow DDE.
    if (env.state.settings.useDdePreview && offersDde(entry.kind) && showFileByDde(entry.kind, path))
        return;
    launchBrowser(env, entry, arguments);
}

void previewInBrowser(ActionEnv &env)
{
    BrowserState &browsers = env.state.part<BrowserState>();
    // Update mode is read and cleared before the preview is written, so a failed write cancels it
    // as well.
    const bool update = browsers.updateMode && browsers.lastBrowser;
    browsers.updateMode = false;
    // Nothing is shown when the preview copy cannot be written.
    if (!quickview::writeActivePreview(env, QString::fromLatin1(previewcopy::BrowserPrefix)))
        return;
    if (update)
        showInBrowser(env, *browsers.lastBrowser);
    else
        runBrowsersDialog(env);
}

void editBrowserList(ActionEnv &env)
{
    env.state.part<BrowserState>().updateMode = false;
    // Clears any preview path left by an earlier VIEW before the dialog opens.
    env.state.part<previewcopy::PreviewState>().path.clear();
    runBrowsersDialog(env);
}

bool useDefaultBrowsers(ActionEnv &env)
{
    BrowserState &browsers = env.state.part<BrowserState>();
    browsers.updateMode = browsers.lastBrowser.has_value();
    return browsers.updateMode;
}

void registerBrowserActions(ActionEnv &env)
{
    env.dispatcher.setAction(QString::fromLatin1(kw::Browser), [&env](CommandContext &c) {
        // The second field picks the sub-command, without regard to case. Any other value,
        // including an empty one, asks for a preview in the last browser.
        const QString sub = c.fields.f2().toUpper();
        env.state.part<BrowserState>().updateMode = false;
        if (sub == QLatin1String("VIEW")) {
            previewInBrowser(env);
        } else if (sub == QLatin1String("LIST")) {
            editBrowserList(env);
        } else if (!useDefaultBrowsers(env)) {
            env.messages.show(QString::fromLatin1(NoDefaultBrowsers));
            previewInBrowser(env);
            env.documents.setBusy(false);
            c.stop = true;
        } else {
            previewInBrowser(env);
        }
    });
    env.dispatcher.setAction(QString::fromLatin1(kw::Launch),
                             [&env](CommandContext &c) { launchProgram(env, c.fields.f2()); });
}

}  // namespace browsers
