/*
 * Holds the table of wizards behind WIZARD}name and the dispatcher actions that run this folder's
 * dialogs. runWizard finds the row by the command's second field, runs its open function, and
 * writes either the returned text or the row's cancel marker into wizardResult. The row's
 * destination then decides where the text goes: nowhere further, into the focused pane's
 * selection, or into a new untitled document. A cancel clears the busy state and sets c.stop so
 * the command goes no further. The registered actions follow the same pattern for NEWSETUP, EMBED,
 * ASK}BASE and ANCHOR?, and each chooses its own cancel marker.
 */
#include "wizards/wizardtable.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "dialogs/urlwizard.h"
#include "dialogs/wizardservices.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "document/insertion.h"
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

// This version keeps the dialog's result and returns it, so the caller decides where the text
// goes.
template <typename Dialog> std::optional<QString> runModal(ActionEnv &env)
{
    Dialog dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
    return dialog.result();
}

std::optional<QString> askUrl(ActionEnv &env) { return UrlWizard::ask(env, env.documents.dialogParent()); }

/// WIZARD}LIST: the list in place of the selection; wizardResult keeps the list.
std::optional<QString> placeList(ActionEnv &env)
{
    // The middle and closing slots are emptied first so an earlier wizard's leftovers are not read
    // later. The dialog opens even without a focused pane; in that case its text is only returned,
    // not placed.
    env.state.wizardMiddleText.clear();
    env.state.wizardClosingPart.clear();
    EditorPane *pane = env.documents.focusedPane();
    ListDialog dialog(env, pane, env.documents.dialogParent());
    env.dialogs.run(dialog);
    if (dialog.result() && pane)
        pane->setSelText(*dialog.result());
    return dialog.result();
}

/// WIZARD}MARQUEE: the element in place of the selection as a block; the slots end empty.
std::optional<QString> placeMarquee(ActionEnv &env)
{
    AppState &state = env.state;
    state.wizardMiddleText.clear();
    state.wizardClosingPart.clear();
    EditorPane *pane = env.documents.focusedPane();
    MarqueeDialog dialog(env, pane, env.documents.dialogParent());
    env.dialogs.run(dialog);
    if (!dialog.result())
        return std::nullopt;
    // insertBlock takes the element from wizardResult, so it is stored there first; the empty text
    // returned here becomes wizardResult again in runWizard.
    state.wizardResult = *dialog.result();
    insertion::insertBlock(state, pane);
    return QString();
}

/// WIZARD}FONT: the parts around the text in place of the selection (the text
/// selected again when "Keep Selected Text" is on); the slots end empty.
std::optional<QString> placeFont(ActionEnv &env)
{
    AppState &state = env.state;
    // All four slots are cleared first, so a cancelled dialog leaves none of them holding an
    // earlier wizard's parts.
    state.wizardResult.clear();
    state.wizardMiddleText.clear();
    state.wizardClosingPart.clear();
    state.wizardSelection.clear();
    EditorPane *pane = env.documents.focusedPane();
    const std::optional<FontWrap> wrap = FontDialog::run(env, pane);
    if (!wrap)
        return std::nullopt;
    state.wizardResult = wrap->opening;
    state.wizardSelection = wrap->text;
    state.wizardClosingPart = wrap->closing;
    // The opening part, text and closing part go in through the slots; keepSelectedTextWorking
    // decides whether the text ends up selected again.
    insertion::insertPreparedPair(state, pane, state.keepSelectedTextWorking);
    return QString();
}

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
    // Events are let run before the focused pane is looked up, and the text goes to whichever pane
    // has the focus then.
    env.documents.letEventsRun();
    if (EditorPane *pane = env.documents.focusedPane())
        pane->setText(text);
}

/// WIZARD}name: the dialog, then its result where the table says.
void runWizard(ActionEnv &env, CommandContext &c)
{
    // An unknown name returns at once and leaves wizardResult as it was.
    const Wizard *wizard = find(c.fields.f2());
    if (!wizard)
        return;
    const std::optional<QString> text = wizard->open(env);
    // wizardResult is written before the destination is checked, so Itself wizards also end with
    // their returned text or marker in it. Example: a cancelled FRAME leaves
    // marker(FrameCancelled), clears the busy state and stops the command.
    env.state.wizardResult = text.value_or(wizardservices::marker(wizard->cancelMarker));
    // Itself rows return here without touching the busy state.
    if (wizard->destination == Destination::Itself)
        return;
    env.documents.setBusy(false);
    if (!text) {
        c.stop = true;
        return;
    }
    if (wizard->destination == Destination::NewDocument) {
        newDocumentWithText(env, *text, wizard->caption);
        return;
    }
    insertResult(env, wizard->focus);
}

}  // namespace

const std::vector<Wizard> &wizards()
{
    using D = Destination;
    const char *none = wizardservices::NoResult;
    // The table is built once, on the first call, so the pointers that find returns stay valid.
    // Its order is the order names() gives; the catalogue test sets that list as the WIZARD row's
    // sub-commands and compares it with the catalogue.
    static const std::vector<Wizard> table = {
        {"FONT", placeFont, D::Itself, none, nullptr, false},
        {"FRAME", wholepagewizards::runFrameWizard, D::NewDocument, wizardservices::FrameCancelled, FrameCaption, false},
        {"FORM", runModal<FormDialog>, D::Selection, none, nullptr, false},
        {"TABLE", runModal<TableDialog>, D::Selection, none, nullptr, true},
        {"DOCUMENT", wholepagewizards::runDocumentWizard, D::Itself, none, nullptr, false},
        {"LINK", runModal<LinkWizard>, D::Selection, none, nullptr, true},
        {"MARQUEE", placeMarquee, D::Itself, none, nullptr, false},
        {"IMAGE", runModal<ImageDialog>, D::Selection, none, nullptr, true},
        {"URL", askUrl, D::Selection, none, nullptr, true},
        {"HOME", wholepagewizards::runHomePageWizard, D::NewDocument, none, nullptr, false},
        {"LIST", placeList, D::Itself, "", nullptr, false},
        {"RULE", runModal<RuleDialog>, D::Selection, none, nullptr, false},
        {"BGSOUND", runModal<BgSoundDialog>, D::Selection, none, nullptr, false},
    };
    return table;
}

const Wizard *find(const QString &name)
{
    // The first row whose name matches without regard to case wins; for example, "table" finds
    // TABLE.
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

    // The table's names are given as the WIZARD row's sub-commands, so a row added to the table is
    // listed there too. Every action captures env by reference.
    d.setAction(QString::fromLatin1(kw::Wizard), names(), [&env](CommandContext &c) { runWizard(env, c); });

    d.setAction(QString::fromLatin1(kw::Newsetup), [&env, &state](CommandContext &c) {
        const std::optional<NewDocumentPage> page = wholepagewizards::runNewDocumentSetup(env);
        // A cancel stores NewSetupCancelled and stops the command before any document is made.
        state.wizardResult = page ? page->text : wizardservices::marker(wizardservices::NewSetupCancelled);
        if (!page) {
            c.stop = true;
            return;
        }
        // colouringBusy is held by a ScopedFlag for the rest of the action, while the new document
        // gets its page and caret.
        ScopedFlag quiet(state.colouringBusy);
        DocumentWindow *doc = env.documents.newDocument();
        env.documents.letEventsRun();
        if (EditorPane *pane = env.documents.focusedPane()) {
            pane->setText(page->text);
            // The caret position from the setup dialog becomes the selection start.
            pane->setSelStart(page->caret);
        }
        if (doc)
            doc->clearModified();  // the page it starts with is no change
    });
    d.setAction(QString::fromLatin1(kw::Embed), [&env, &state](CommandContext &c) {
        const std::optional<QString> tag = runModal<EmbedDialog>(env);
        // EMBED's cancel marker is AnchorCancelled, not NoResult, and the busy state is cleared
        // only on a cancel.
        state.wizardResult = tag.value_or(wizardservices::marker(wizardservices::AnchorCancelled));
        if (!tag) {
            env.documents.setBusy(false);
            c.stop = true;
            return;
        }
        insertResult(env, false);
    });
    d.setAction(QString::fromLatin1(kw::Ask), [&env, &state](CommandContext &c) {
        const std::optional<QString> tag = runModal<BaseDialog>(env);
        state.wizardResult = tag.value_or(wizardservices::marker(wizardservices::NoResult));
        // Unlike EMBED, ASK}BASE clears the busy state whether or not the dialog answered.
        env.documents.setBusy(false);
        if (!tag) {
            c.stop = true;
            return;
        }
        insertResult(env, false);
    });
    d.setAction(QString::fromLatin1(kw::AnchorAsk), [&env, &state](CommandContext &c) {
        AnchorDialog dialog(env, env.documents.dialogParent());
        env.dialogs.run(dialog);
        // The dialog answers with the name alone, which is wrapped below in an empty A element
        // whose tag case follows uppercaseTags; for example, top gives <a name="top"></a>.
        state.wizardResult = dialog.result().value_or(wizardservices::marker(wizardservices::AnchorCancelled));
        if (!dialog.result()) {
            c.stop = true;
            return;
        }
        EditorPane *pane = env.documents.focusedPane();
        // With no focused pane, the name stays in wizardResult and nothing is inserted.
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
