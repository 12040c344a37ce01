#include "document/searchactions.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "document/editorpane.h"
#include "document/finddialog.h"
#include "document/replacedialog.h"
#include "document/search.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace searchactions {

namespace {
constexpr const char *AskField = "!!ASK!!";

QString latin(const char *text) { return QString::fromLatin1(text); }

/// What a search dialog starts with: the selection, else the last search text.
QString initialText(const ActionEnv &env, EditorPane *pane)
{
    if (pane && pane->selLength() > 0)
        return pane->selText();
    return env.state.search.text;
}

/// The line start shown by a short highlight: only the display changes.
void blinkAt(EditorPane &pane, qsizetype offset)
{
    QTextCursor mark(pane.document());
    mark.setPosition(pane.positionFromOffset(int(offset)));
    mark.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    if (!mark.hasSelection())
        mark.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection highlight;
    highlight.cursor = mark;
    highlight.format.setBackground(pane.palette().highlight());
    highlight.format.setForeground(pane.palette().highlightedText());
    pane.setExtraSelections({highlight});
    QPointer<EditorPane> guard(&pane);
    QTimer::singleShot(BlinkMs, &pane, [guard] {
        if (guard)
            guard->setExtraSelections({});
    });
}
}  // namespace

void findStep(ActionEnv &env)
{
    EditorPane *pane = env.documents.currentPane();
    if (!pane)
        return;
    SearchState &search = env.state.search;
    const qsizetype found = search::findStep(pane->text(), pane->selStart(), search);
    if (found >= 0)
        pane->select(int(found), int(search.text.size()));
    else
        env.messages.show(latin(CannotFind) + u'"' + search.text + u'"');
    search.lastMatch = pane->selStart();
    search.firstSearch = false;
}

void findNext(ActionEnv &env)
{
    if (env.state.search.text.isEmpty())
        showFindDialog(env);
    else
        findStep(env);
}

void showFindDialog(ActionEnv &env)
{
    EditorPane *pane = env.documents.currentPane();
    env.state.search.firstSearch = true;
    FindDialog dialog(env, initialText(env, pane), env.documents.dialogParent());
    env.dialogs.run(dialog);
}

void showReplaceDialog(ActionEnv &env)
{
    ReplaceDialog dialog(env, initialText(env, env.documents.currentPane()), env.documents.dialogParent());
    env.dialogs.run(dialog);
}

void goToLine(ActionEnv &env)
{
    const QString answer = env.messages.input(latin(GotoPrompt), latin(GotoTitle), QStringLiteral("0"));
    EditorPane *pane = env.documents.currentPane();
    if (answer.isEmpty() || !pane)
        return;
    const search::LineLookup line = search::lineStart(pane->text(), answer);
    switch (line.outcome) {
    case search::LineLookup::Outcome::Top:
        pane->setSelStart(0);
        pane->setFocus();
        return;
    case search::LineLookup::Outcome::TooHigh:
        env.messages.show(latin(LineTooHigh));
        return;
    case search::LineLookup::Outcome::NoSuchLine:
        env.messages.show(latin(NoSuchLine));
        return;
    case search::LineLookup::Outcome::Found:
        pane->setSelStart(int(line.offset));
        pane->centerCursor();
        blinkAt(*pane, line.offset);
        pane->setFocus();
        return;
    }
}

qsizetype replaceAll(EditorPane &pane, const QString &find, const QString &replacement, qsizetype start, bool up,
                     Qt::CaseSensitivity cs)
{
    QString text = pane.text();
    const QList<qsizetype> matches = search::replaceMatches(text, find, start, up, cs);
    if (matches.isEmpty())
        return 0;
    const qsizetype caret = search::caretAfterPass(matches, find.size(), replacement.size(), up);
    QTextCursor cursor(pane.document());
    if (matches.size() == 1) {
        cursor.setPosition(pane.positionFromOffset(int(matches.first())));
        cursor.setPosition(pane.positionFromOffset(int(matches.first() + find.size())), QTextCursor::KeepAnchor);
        QString piece = replacement;
        cursor.insertText(piece.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    } else {
        // One edit of the whole text: one undo step, no per-match widget work, and
        // the text shows plain afterwards, as a page written anew does.
        text = search::replaced(text, matches, find.size(), replacement);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        cursor.select(QTextCursor::Document);
        cursor.insertText(text, QTextCharFormat());
    }
    pane.setSelStart(int(caret));
    return matches.size();
}

}  // namespace searchactions

void registerSearchActions(ActionEnv &env)
{
    Dispatcher &d = env.dispatcher;
    ActionEnv *e = &env;
    d.setAction(QLatin1String(kw::Find), [e](CommandContext &c) {
        if (c.fields.f2().compare(QLatin1String(searchactions::AskField), Qt::CaseInsensitive) == 0)
            searchactions::showFindDialog(*e);
        else
            searchactions::findNext(*e);
    });
    d.setAction(QLatin1String(kw::Findnext), [e](CommandContext &) { searchactions::findNext(*e); });
    d.setAction(QLatin1String(kw::Gotoline), [e](CommandContext &) { searchactions::goToLine(*e); });
    d.setAction(QLatin1String(kw::Replace), [e](CommandContext &) { searchactions::showReplaceDialog(*e); });
}
