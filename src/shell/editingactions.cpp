// The dispatcher actions of the clipboard, editing and insertion commands.
#include "document/insertion.h"
#include "command/keywords.h"
#include "document/editorpane.h"
#include "platform/productinfo.h"
#include "shell/application.h"
#include "shell/modules.h"

#include <QApplication>
#include <QClipboard>

namespace {

constexpr const char *EmailPrompt = "Please Enter E-Mail Address";
constexpr const char *EmailTitle = "E-Mail Address ?";
constexpr const char *LineBreak = "\r\n";

QString clipboardText() { return QGuiApplication::clipboard()->text(); }
void setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

/// DELETE works on the control with the input focus in the whole application.
EditorPane *deleteTarget(Application &app)
{
    // A focused EditorPane anywhere in the application wins over the application's own focused
    // pane.
    if (auto *pane = qobject_cast<EditorPane *>(QApplication::focusWidget()))
        return pane;
    return app.focusedPane();
}

void changeCase(EditorPane *pane, bool upper)
{
    if (!pane)
        return;
    // The original range is selected again after replacement, so the changed text stays selected.
    const int start = pane->selStart();
    const int length = pane->selLength();
    const QString selected = pane->selText();
    pane->setSelText(upper ? selected.toUpper() : selected.toLower());
    pane->select(start, length);
}

/// Replaces the selection of the focused pane by wizardResult.
void insertResult(Application &app, bool focus)
{
    if (EditorPane *pane = app.focusedPane()) {
        pane->setSelText(app.state().wizardResult);
        if (focus)
            pane->setFocus();
    }
}

/// Puts a generated piece of HTML into wizardResult in the preferred tag case.
void prepareResult(Application &app, const QString &text)
{
    app.state().wizardResult = text;
    // Any closing part left by an earlier command is cleared, so the text stands alone before
    // normaliseSlots sets the tag case.
    app.state().wizardClosingPart.clear();
    insertion::normaliseSlots(app.state());
}

}  // namespace

void registerEditingActions(Application &app)
{
    Dispatcher &d = app.dispatcher();
    AppState &state = app.state();

    d.setAction(kw::Cut, [&app](CommandContext &) {
        EditorPane *pane = app.focusedPane();
        // Cut with nothing selected leaves the clipboard untouched rather than emptying it.
        if (!pane || pane->selLength() == 0)
            return;
        setClipboardText(pane->selText());
        pane->setSelText(QString());
    });
    d.setAction(kw::Copy, [&app](CommandContext &) {
        EditorPane *pane = app.focusedPane();
        if (pane && pane->selLength() > 0)
            setClipboardText(pane->selText());
    });
    d.setAction(kw::Paste, [&app](CommandContext &) {
        if (EditorPane *pane = app.focusedPane())
            pane->setSelText(clipboardText());
    });
    d.setAction(kw::Append, [&app](CommandContext &) {
        EditorPane *pane = app.focusedPane();
        // Adds to the clipboard's current text; for example, clipboard "ab" and selection "cd"
        // leave "abcd".
        if (pane && pane->selLength() > 0)
            setClipboardText(clipboardText() + pane->selText());
    });
    d.setAction(kw::Emptyclipboard, [](CommandContext &) { setClipboardText(QString()); });
    d.setAction(kw::Clipboard, [&app](CommandContext &c) {
        // An empty second field clears the busy state and sets stop in the context instead of
        // emptying the clipboard.
        if (c.fields.f2().isEmpty()) {
            app.setBusy(false);
            c.stop = true;
            return;
        }
        setClipboardText(c.fields.f2());
    });

    d.setAction(kw::Delete, [&app](CommandContext &) {
        EditorPane *pane = deleteTarget(app);
        if (!pane)
            return;
        const int start = pane->selStart();
        if (pane->selLength() == 0) {
            // With no selection and the caret at the end of the text there is nothing to delete.
            if (start >= pane->textLength())
                return;
            // A line break is two characters; deleting it removes the CR LF pair as one.
            pane->select(start, 1);
            // A one-character select that yields nothing or only a CR is widened to two, so a
            // caret before CR LF deletes both.
            if (pane->selLength() == 0 || pane->selText() == QLatin1String("\r"))
                pane->select(start, 2);
        }
        pane->setSelText(QString());
    });
    d.setAction(kw::Undo, [&app](CommandContext &) {
        if (EditorPane *pane = app.focusedPane())
            pane->undo();
    });
    d.setAction(kw::Ucasetext, [&app](CommandContext &) { changeCase(app.focusedPane(), true); });
    d.setAction(kw::Lcasetext, [&app](CommandContext &) { changeCase(app.focusedPane(), false); });

    d.setAction(kw::Nextline, [&app](CommandContext &) {
        if (EditorPane *pane = app.focusedPane())
            pane->setSelText(QString::fromLatin1(LineBreak));
    });
    d.setAction(kw::Insert, [&app, &state](CommandContext &c) {
        EditorPane *pane = app.focusedPane();
        if (!pane)
            return;
        // Any second field other than USER, in any case, inserts the company name.
        const bool user = c.fields.f2().compare(QLatin1String("USER"), Qt::CaseInsensitive) == 0;
        pane->setSelText(user ? state.settings.userName : state.settings.companyName);
        pane->setFocus();
    });
    d.setAction(kw::Version, [&app](CommandContext &) {
        prepareResult(app, QStringLiteral("<A HREF=\"") + QString::fromLatin1(productinfo::HomePageAddress)
                              + QStringLiteral("\">") + QString::fromLatin1(productinfo::ProductName)
                              + QStringLiteral("</A> Version ") + productinfo::currentVersionText());
        // Inserted without moving focus to the pane, unlike the e-mail link below.
        insertResult(app, false);
    });
    d.setAction(kw::EmailAsk, [&app, &state](CommandContext &) {
        const QString address = app.messages().input(QString::fromLatin1(EmailPrompt),
                                                     QString::fromLatin1(EmailTitle), state.settings.userEmail);
        // An empty answer inserts nothing.
        if (address.isEmpty())
            return;
        prepareResult(app, QStringLiteral("<A HREF=\"mailto:") + address + QStringLiteral("\">") + address
                              + QStringLiteral("</A>"));
        insertResult(app, true);
    });
}
