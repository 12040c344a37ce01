/*
 * Carries out the editor's search commands on the current pane: stepping to the next match,
 * opening the Find and Replace dialogs, going to a line, and replacing every match in one pass.
 * The search text and options live in env.state.search, which findStep reads and then updates
 * (lastMatch, firstSearch), and which showFindDialog marks so the dialog's first search counts as
 * first. A text without CR or LF is searched in the document's raw text, in document positions. A
 * text with them goes through the pane's CR LF text, in offsets that positionFromOffset turns into
 * positions. registerSearchActions binds four command keywords to these functions through the
 * dispatcher.
 */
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
#include <QTextDocument>
#include <QTimer>

namespace searchactions {

namespace {
constexpr const char *AskField = "!!ASK!!";

QString latin(const char *text) { return QString::fromLatin1(text); }

// Either CR or LF alone counts, so a text holding any part of a line end takes the CR LF offset
// path.
bool hasLineBreak(const QString &text) { return text.contains(u'\r') || text.contains(u'\n'); }

/// What a search dialog starts with: the selection, else the last search text.
QString initialText(const ActionEnv &env, EditorPane *pane)
{
    // A non-empty selection wins over the remembered text; with no pane, or nothing selected, the
    // last search text is offered.
    if (pane && pane->selLength() > 0)
        return pane->selText();
    return env.state.search.text;
}

/// The line start shown by a short highlight: only the display changes.
void blinkAt(EditorPane &pane, qsizetype offset)
{
    QTextCursor mark(pane.document());
    // Selects from the line start to the end of its block.
    mark.setPosition(pane.positionFromOffset(int(offset)));
    mark.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // On an empty line that selection is empty, so the next character (the block break) is taken
    // instead and the highlight still shows.
    if (!mark.hasSelection())
        mark.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection highlight;
    highlight.cursor = mark;
    highlight.format.setBackground(pane.palette().highlight());
    highlight.format.setForeground(pane.palette().highlightedText());
    // This replaces any extra selections the pane had, and the timer below clears them all again.
    pane.setExtraSelections({highlight});
    // The timer is tied to the pane and the guard is checked as well, so a pane destroyed during
    // the blink is never touched.
    QPointer<EditorPane> guard(&pane);
    QTimer::singleShot(BlinkMs, &pane, [guard] {
        if (guard)
            guard->setExtraSelections({});
    });
}
}  // namespace

// Moves from the selection start to the next match in the search direction and selects it, or
// shows CannotFind. In both cases lastMatch and firstSearch are updated afterwards.
void findStep(ActionEnv &env)
{
    EditorPane *pane = env.documents.currentPane();
    if (!pane)
        return;
    SearchState &search = env.state.search;
    // search::findStep works on the pane's CR LF text and returns an offset, which select takes as
    // it stands.
    if (hasLineBreak(search.text)) {
        const qsizetype found = search::findStep(pane->text(), pane->selStart(), search);
        if (found >= 0)
            pane->select(int(found), int(search.text.size()));
        else
            env.messages.show(latin(CannotFind) + u'"' + search.text + u'"');
    } else {
        // Within lines the document's own text serves: its positions need no
        // line break arithmetic and no CR LF copy of the whole page is made.
        const qsizetype s = search::startOffset(pane->selStart(), search);
        const Qt::CaseSensitivity cs = search.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const QString raw = pane->document()->toRawText();
        qsizetype found = -1;
        if (search.direction == SearchDirection::Down)
            found = search::findDown(raw, search.text, pane->positionFromOffset(int(s)), cs);
        else if (s >= 2)
            found = search::findUp(raw, search.text, pane->positionFromOffset(int(s - 2)), cs);
        if (found >= 0) {
            QTextCursor c(pane->document());
            // Anchor at the match start, cursor at its end, so the whole match is selected.
            c.setPosition(int(found));
            c.setPosition(int(found + search.text.size()), QTextCursor::KeepAnchor);
            pane->setTextCursor(c);
        } else {
            env.messages.show(latin(CannotFind) + u'"' + search.text + u'"');
        }
    }
    // Read after the move, so when nothing is found this is the unchanged selection start.
    search.lastMatch = pane->selStart();
    search.firstSearch = false;
}

void findNext(ActionEnv &env)
{
    // An empty search text gives findStep nothing to look for, so the dialog asks for one first.
    if (env.state.search.text.isEmpty())
        showFindDialog(env);
    else
        findStep(env);
}

void showFindDialog(ActionEnv &env)
{
    EditorPane *pane = env.documents.currentPane();
    // Set before the dialog runs, so the dialog's first search is marked as first until findStep
    // clears it.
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
    // The prompt starts at "0". A cancelled or blank answer, or no pane, does nothing.
    const QString answer = env.messages.input(latin(GotoPrompt), latin(GotoTitle), QStringLiteral("0"));
    EditorPane *pane = env.documents.currentPane();
    if (answer.isEmpty() || !pane)
        return;
    // search::lineStart reads the answer against the CR LF text; each of the four outcomes ends
    // the function.
    const search::LineLookup line = search::lineStart(pane->text(), answer);
    switch (line.outcome) {
    case search::LineLookup::Outcome::Top:
        // Top puts the caret at offset 0 with no centring and no blink.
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
        // The caret goes to the line's offset, is centred, and the line start flashes for BlinkMs.
        pane->setSelStart(int(line.offset));
        pane->centerCursor();
        blinkAt(*pane, line.offset);
        pane->setFocus();
        return;
    }
}

// Replaces every match from start in one direction and returns how many there were. With no match
// it returns 0 and leaves the document untouched.
qsizetype replaceAll(EditorPane &pane, const QString &find, const QString &replacement, qsizetype start, bool up,
                     Qt::CaseSensitivity cs)
{
    QTextDocument *doc = pane.document();
    // Without line breaks in either text the pass runs on the document's own
    // text, in document positions; otherwise on the CR LF text, in offsets.
    const bool inLines = !hasLineBreak(find) && !hasLineBreak(replacement);
    QString text = inLines ? doc->toRawText() : pane.text();
    qsizetype from = start;
    // For an upward pass, start is mapped by converting start - 2 and adding 2; for example start
    // 10 becomes positionFromOffset(8) + 2. A start below 2 is used unchanged.
    if (inLines)
        from = up ? (start >= 2 ? pane.positionFromOffset(int(start - 2)) + 2 : start)
                  : pane.positionFromOffset(int(start));
    const QList<qsizetype> matches = search::replaceMatches(text, find, from, up, cs);
    if (matches.isEmpty())
        return 0;
    // Worked out from the match list before any text changes, in the same units as the matches.
    const qsizetype caret = search::caretAfterPass(matches, find.size(), replacement.size(), up);
    // The identity in lines mode; otherwise a CR LF offset is turned into a document position.
    auto position = [&](qsizetype at) { return inLines ? int(at) : pane.positionFromOffset(int(at)); };
    QTextCursor cursor(doc);
    // A single match is replaced in place, so the rest of the document keeps its formatting and
    // layout.
    if (matches.size() == 1) {
        cursor.setPosition(position(matches.first()));
        cursor.setPosition(position(matches.first() + find.size()), QTextCursor::KeepAnchor);
        cursor.insertText(replacement);
    } else {
        // One edit of the whole text: one undo step, no per-match widget work, and
        // the text shows plain afterwards, as a page written anew does.
        text = search::replaced(text, matches, find.size(), replacement);
        cursor.select(QTextCursor::Document);
        // The empty char format gives the rewritten page no format carried over from the old text.
        cursor.insertText(text, QTextCharFormat());
    }
    // In lines mode the caret is a document position, set directly; otherwise it is an offset and
    // goes through setSelStart.
    if (inLines) {
        QTextCursor c(doc);
        c.setPosition(int(caret));
        pane.setTextCursor(c);
    } else {
        pane.setSelStart(int(caret));
    }
    return matches.size();
}

}  // namespace searchactions

void registerSearchActions(ActionEnv &env)
{
    Dispatcher &d = env.dispatcher;
    // The actions keep this pointer, so env must outlive the dispatcher's actions.
    ActionEnv *e = &env;
    d.setAction(QLatin1String(kw::Find), [e](CommandContext &c) {
        // Find opens the dialog when its second field equals AskField, without regard to case;
        // otherwise it acts as Find Next.
        if (c.fields.f2().compare(QLatin1String(searchactions::AskField), Qt::CaseInsensitive) == 0)
            searchactions::showFindDialog(*e);
        else
            searchactions::findNext(*e);
    });
    d.setAction(QLatin1String(kw::Findnext), [e](CommandContext &) { searchactions::findNext(*e); });
    d.setAction(QLatin1String(kw::Gotoline), [e](CommandContext &) { searchactions::goToLine(*e); });
    d.setAction(QLatin1String(kw::Replace), [e](CommandContext &) { searchactions::showReplaceDialog(*e); });
}
