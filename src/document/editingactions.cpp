/*
 * Registers the editing commands with the dispatcher, each as a lambda that captures env by
 * reference, so env has to outlive the dispatcher's actions. Most actions work on the focused
 * EditorPane through its CR LF offset calls (selStart, selLength, select, setSelText), and do
 * nothing when no pane has focus. Clipboard commands go through the application clipboard. VERSION
 * and EMAIL? build an HTML snippet into state.wizardResult with prepareResult, and insertResult
 * then writes it over the selection.
 */
#include "document/editingactions.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "document/editorpane.h"
#include "document/insertion.h"
#include "platform/messages.h"
#include "platform/productinfo.h"

#include <QApplication>
#include <QClipboard>

namespace {

constexpr const char *EmailPrompt = "Please Enter E-Mail Address";
constexpr const char *EmailTitle = "E-Mail Address ?";
constexpr const char *LineBreak = "\r\n";

QString clipboardText() { return QGuiApplication::clipboard()->text(); }
void setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

/// DELETE works on the control with the input focus in the whole application.
EditorPane *deleteTarget(ActionEnv &env)
{
    // qobject_cast yields null when the focus widget is not an EditorPane or nothing has focus,
    // and the documents' focused pane is used instead.
    if (auto *pane = qobject_cast<EditorPane *>(QApplication::focusWidget()))
        return pane;
    return env.documents.focusedPane();
}

void changeCase(EditorPane *pane, bool upper)
{
    if (!pane)
        return;
    // Start and length are read before the replacement, because setSelText leaves the caret after
    // the new text with no selection; select then marks the changed text again, clamped to the
    // text length.
    const int start = pane->selStart();
    const int length = pane->selLength();
    const QString selected = pane->selText();
    pane->setSelText(upper ? selected.toUpper() : selected.toLower());
    pane->select(start, length);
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

/// Puts a generated piece of HTML into wizardResult in the preferred tag case.
void prepareResult(ActionEnv &env, const QString &text)
{
    env.state.wizardResult = text;
    // Only the opening part is set; the closing part is emptied before normaliseSlots works on the
    // state.
    env.state.wizardClosingPart.clear();
    insertion::normaliseSlots(env.state);
}

}  // namespace

void registerEditingActions(ActionEnv &env)
{
    Dispatcher &d = env.dispatcher;
    AppState &state = env.state;

    d.setAction(QString::fromLatin1(kw::Cut), [&env](CommandContext &) {
        EditorPane *pane = env.documents.focusedPane();
        // With nothing selected, CUT returns before touching the clipboard, so its old contents
        // stay.
        if (!pane || pane->selLength() == 0)
            return;
        setClipboardText(pane->selText());
        pane->setSelText(QString());
    });
    d.setAction(QString::fromLatin1(kw::Copy), [&env](CommandContext &) {
        EditorPane *pane = env.documents.focusedPane();
        if (pane && pane->selLength() > 0)
            setClipboardText(pane->selText());
    });
    d.setAction(QString::fromLatin1(kw::Paste), [&env](CommandContext &) {
        if (EditorPane *pane = env.documents.focusedPane())
            pane->setSelText(clipboardText());
    });
    d.setAction(QString::fromLatin1(kw::Append), [&env](CommandContext &) {
        EditorPane *pane = env.documents.focusedPane();
        // The selection is added after the clipboard's text: clipboard "ab" and selection "cd"
        // give "abcd".
        if (pane && pane->selLength() > 0)
            setClipboardText(clipboardText() + pane->selText());
    });
    d.setAction(QString::fromLatin1(kw::Emptyclipboard), [](CommandContext &) { setClipboardText(QString()); });
    d.setAction(QString::fromLatin1(kw::Clipboard), [&env](CommandContext &c) {
        // With an empty second field, the clipboard is left unchanged, the documents stop being
        // busy and the context's stop flag is set.
        if (c.fields.f2().isEmpty()) {
            env.documents.setBusy(false);
            c.stop = true;
            return;
        }
        setClipboardText(c.fields.f2());
    });

    d.setAction(QString::fromLatin1(kw::Delete), [&env](CommandContext &) {
        EditorPane *pane = deleteTarget(env);
        if (!pane)
            return;
        const int start = pane->selStart();
        // With no selection, DELETE removes the character after the caret; at or past the end of
        // the text there is none, so nothing happens.
        if (pane->selLength() == 0) {
            if (start >= pane->textLength())
                return;
            // A line break is two characters; deleting it removes the CR LF pair as one.
            pane->select(start, 1);
            // If one character selected nothing or only the CR of a break, two characters are
            // taken, so a CR LF pair goes as one.
            if (pane->selLength() == 0 || pane->selText() == QLatin1String("\r"))
                pane->select(start, 2);
        }
        pane->setSelText(QString());
    });
    d.setAction(QString::fromLatin1(kw::Undo), [&env](CommandContext &) {
        if (EditorPane *pane = env.documents.focusedPane())
            pane->undo();
    });
    d.setAction(QString::fromLatin1(kw::Ucasetext), [&env](CommandContext &) { changeCase(env.documents.focusedPane(), true); });
    d.setAction(QString::fromLatin1(kw::Lcasetext), [&env](CommandContext &) { changeCase(env.documents.focusedPane(), false); });

    d.setAction(QString::fromLatin1(kw::Nextline), [&env](CommandContext &) {
        if (EditorPane *pane = env.documents.focusedPane())
            pane->setSelText(QString::fromLatin1(LineBreak));
    });
    d.setAction(QString::fromLatin1(kw::Insert), [&env, &state](CommandContext &c) {
        EditorPane *pane = env.documents.focusedPane();
        if (!pane)
            return;
        // Only "USER", in any letter case, inserts the user name; any other value, empty included,
        // inserts the company name.
        const bool user = c.fields.f2().compare(QLatin1String("USER"), Qt::CaseInsensitive) == 0;
        pane->setSelText(user ? state.settings.userName : state.settings.companyName);
        pane->setFocus();
    });
    d.setAction(QString::fromLatin1(kw::Version), [&env](CommandContext &) {
        prepareResult(env, QStringLiteral("<A HREF=\"") + QString::fromLatin1(productinfo::HomePageAddress)
                              + QStringLiteral("\">") + QString::fromLatin1(productinfo::ProductName)
                              + QStringLiteral("</A> Version ") + productinfo::currentVersionText());
        // VERSION leaves the focus where it is; EMAIL? below passes true so the pane takes the
        // focus back after the prompt.
        insertResult(env, false);
    });
    d.setAction(QString::fromLatin1(kw::EmailAsk), [&env, &state](CommandContext &) {
        const QString address = env.messages.input(QString::fromLatin1(EmailPrompt),
                                                     QString::fromLatin1(EmailTitle), state.settings.userEmail);
        // An empty answer inserts nothing and leaves wizardResult as it was.
        if (address.isEmpty())
            return;
        prepareResult(env, QStringLiteral("<A HREF=\"mailto:") + address + QStringLiteral("\">") + address
                              + QStringLiteral("</A>"));
        insertResult(env, true);
    });

    d.setAction(QString::fromLatin1(kw::Html), [&env, &state](CommandContext &c) {
        insertion::htmlCommand(state, env.documents.focusedPane(), c.fields.f2(), c.fields.f3());
    });
    d.setAction(QString::fromLatin1(kw::Selectall), [&env](CommandContext &) {
        // SELECTALL acts on the current pane, not the focused one, so it works while the focus is
        // elsewhere.
        if (EditorPane *pane = env.documents.currentPane())
            pane->select(0, pane->textLength());
    });
    d.setAction(QString::fromLatin1(kw::Cursor), [&env](CommandContext &c) {
        EditorPane *pane = env.documents.focusedPane();
        if (!pane)
            return;
        // One step over a CR LF line break moves past both characters, and
        // one step over a surrogate pair past the whole character.
        const int position = pane->positionFromOffset(pane->selStart());
        const bool left = c.fields.f2().compare(QLatin1String("LEFT"), Qt::CaseInsensitive) == 0;
        if (left ? position > 0 : pane->selStart() < pane->textLength())
            pane->setSelStart(pane->offsetFromPosition(pane->stepFrom(position, !left)));
    });
    d.setAction(QString::fromLatin1(kw::Type), [&env](CommandContext &c) {
        // The second field replaces the selection as given; an empty field deletes the selected
        // text.
        if (EditorPane *pane = env.documents.focusedPane())
            pane->setSelText(c.fields.f2());
    });
}
