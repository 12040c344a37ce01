#include "wizards/wizardtable.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "dialogs/urlwizard.h"
#include "dialogs/wizardservices.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "platform/dialogrunner.h"
#include "wizards/anchordialog.h"
#include "wizards/basedialog.h"
#include "wizards/bgsounddialog.h"
#include "wizards/embeddialog.h"
#include "wizards/fontdialog.h"
#include "wizards/formdialog.h"
#include "wizards/imagedialog.h"
#include "wizards/linkwizard.h"
#include "wizards/listdialog.h"
#include "wizards/marqueedialog.h"
#include "wizards/ruledialog.h"
#include "wizards/tabledialog.h"
#include "wizards/wholepagewizards.h"

namespace wizardtable {

namespace {

constexpr const char *FrameCaption = "Newframe.htm";

template <typename Dialog> void runModal(ActionEnv &env)
{
    Dialog dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
}

void openList(ActionEnv &env)
{
    ListDialog dialog(env, env.documents.focusedPane(), env.documents.dialogParent());
    env.dialogs.run(dialog);
}

void openUrl(ActionEnv &env)
{
    // Opened on its own, the URL wizard starts without a result like the others.
    env.state.wizardResult = wizardservices::marker(wizardservices::NoResult);
    runModal<UrlWizard>(env);
}

bool resultIs(const ActionEnv &env, const char *marker) { return env.state.wizardResult == wizardservices::marker(marker); }

/// Replaces the selection of the focused pane by wizardResult.
void insertResult(ActionEnv &env, bool focus)
{
    if (EditorPane *pane = env.documents.focusedPane()) {
        pane->setSelText(env.state.wizardResult);
        if (focus)
            pane->setFocus();
    }
}

/// A new, untitled document whose whole text is \a text; \a caption (when
/// given) is shown and proposed when it is saved.
void newDocumentWithText(ActionEnv &env, const QString &text, const char *caption)
{
    DocumentWindow *doc = env.documents.newDocument();
    if (caption)
        doc->setProposedName(QString::fromLatin1(caption));
    env.documents.letEventsRun();
    if (EditorPane *pane = env.documents.focusedPane())
        pane->setText(text);
}

/// WIZARD}name: the dialog, then its result where the table says.
void runWizard(ActionEnv &env, CommandContext &c)
{
    const Wizard *wizard = find(c.fields.f2());
    if (!wizard)
        return;
    wizard->open(env);
    if (wizard->destination == Destination::Itself)
        return;
    env.documents.setBusy(false);
    if (resultIs(env, wizard->cancelMarker)) {
        c.stop = true;
        return;
    }
    if (wizard->destination == Destination::NewDocument) {
        newDocumentWithText(env, env.state.wizardResult, wizard->caption);
        return;
    }
    insertResult(env, wizard->focus);
}

}  // namespace

const std::vector<Wizard> &wizards()
{
    using D = Destination;
    const char *none = wizardservices::NoResult;
    static const std::vector<Wizard> table = {
        {"FONT", runFontWizard, D::Itself, none, nullptr, false},
        {"FRAME", wholepagewizards::runFrameWizard, D::NewDocument, wizardservices::FrameCancelled, FrameCaption, false},
        {"FORM", runModal<FormDialog>, D::Selection, none, nullptr, false},
        {"TABLE", runModal<TableDialog>, D::Selection, none, nullptr, true},
        {"DOCUMENT", wholepagewizards::runDocumentWizard, D::Itself, none, nullptr, false},
        {"LINK", runModal<LinkWizard>, D::Selection, none, nullptr, true},
        {"MARQUEE", runMarqueeWizard, D::Itself, none, nullptr, false},
        {"IMAGE", runModal<ImageDialog>, D::Selection, none, nullptr, true},
        {"URL", openUrl, D::Selection, none, nullptr, true},
        {"HOME", wholepagewizards::runHomePageWizard, D::NewDocument, none, nullptr, false},
        {"LIST", openList, D::Itself, none, nullptr, false},
        {"RULE", runModal<RuleDialog>, D::Selection, none, nullptr, false},
        {"BGSOUND", runModal<BgSoundDialog>, D::Selection, none, nullptr, false},
    };
    return table;
}

const Wizard *find(const QString &name)
{
    for (const Wizard &w : wizards())
        if (name.compare(QLatin1String(w.name), Qt::CaseInsensitive) == 0)
            return &w;
    return nullptr;
}

QStringList names()
{
    QStringList list;
    for (const Wizard &w : wizards())
        list << QString::fromLatin1(w.name);
    return list;
}

void registerWizardActions(ActionEnv &env)
{
    Dispatcher &d = env.dispatcher;
    AppState &state = env.state;

    d.setAction(QString::fromLatin1(kw::Wizard), names(), [&env](CommandContext &c) { runWizard(env, c); });

    d.setAction(QString::fromLatin1(kw::Newsetup), [&env, &state](CommandContext &c) {
        const std::optional<NewDocumentPage> page = wholepagewizards::runNewDocumentSetup(env);
        state.wizardResult = page ? page->text : wizardservices::marker(wizardservices::NewSetupCancelled);
        if (!page) {
            c.stop = true;
            return;
        }
        ScopedFlag quiet(state.colouringBusy);
        DocumentWindow *doc = env.documents.newDocument();
        env.documents.letEventsRun();
        if (EditorPane *pane = env.documents.focusedPane()) {
            pane->setText(page->text);
            pane->setSelStart(page->caret);
        }
        if (doc)
            doc->clearModified();  // the page it starts with is no change
    });
    d.setAction(QString::fromLatin1(kw::Embed), [&env](CommandContext &c) {
        runModal<EmbedDialog>(env);
        if (resultIs(env, wizardservices::AnchorCancelled)) {
            env.documents.setBusy(false);
            c.stop = true;
            return;
        }
        insertResult(env, false);
    });
    d.setAction(QString::fromLatin1(kw::Ask), [&env, &state](CommandContext &c) {
        // A close box leaves no stale result behind to insert.
        state.wizardResult = wizardservices::marker(wizardservices::NoResult);
        runModal<BaseDialog>(env);
        env.documents.setBusy(false);
        if (resultIs(env, wizardservices::NoResult)) {
            c.stop = true;
            return;
        }
        insertResult(env, false);
    });
    d.setAction(QString::fromLatin1(kw::AnchorAsk), [&env, &state](CommandContext &c) {
        AnchorDialog dialog(env, env.documents.dialogParent());
        env.dialogs.run(dialog);
        state.wizardResult = dialog.result().value_or(wizardservices::marker(wizardservices::AnchorCancelled));
        if (!dialog.result()) {
            c.stop = true;
            return;
        }
        EditorPane *pane = env.documents.focusedPane();
        if (!pane)
            return;
        const QString anchor = state.settings.uppercaseTags
                                   ? QStringLiteral("<A NAME=\"%1\"></A>").arg(state.wizardResult)
                                   : QStringLiteral("<a name=\"%1\"></a>").arg(state.wizardResult);
        pane->setSelText(anchor);
        pane->setFocus();
    });
}

}  // namespace wizardtable
