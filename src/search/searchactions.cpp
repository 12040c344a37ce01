#include "search/searchactions.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "document/editorpane.h"
#include "search/finddialog.h"
#include "search/replacedialog.h"
#include "search/search.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <vector>

namespace searchactions {

namespace {
constexpr const char *AskField = "!!ASK!!";

QString latin(const char *text) { return QString::fromLatin1(text); }

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar::ParagraphSeparator);
}

/// What a search dialog starts with: the selection, else the last search text.
QString initialText(const ActionEnv &env, EditorPane *pane)
{
    if (pane && pane->selLength() > 0)
        return pane->selText();
    return env.state.part<SearchState>().text;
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
    SearchState &search = env.state.part<SearchState>();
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
        const QString raw = pane->lineText();
        qsizetype found = -1;
        if (search.direction == SearchDirection::Down)
            found = search::findDown(raw, search.text, pane->textPositionFromOffset(int(s)), cs);
        else if (s >= 2)
            found = search::findUp(raw, search.text, pane->textPositionFromOffset(int(s - 2)), cs);
        if (found >= 0) {
            QTextCursor c(pane->document());
            c.setPosition(pane->documentPosition(int(found)));
            c.setPosition(pane->documentPosition(int(found + search.text.size())), QTextCursor::KeepAnchor);
            pane->setTextCursor(c);
        } else {
            env.messages.show(latin(CannotFind) + u'"' + search.text + u'"');
        }
    }
    search.lastMatch = pane->selStart();
    search.firstSearch = false;
}

void findNext(ActionEnv &env)
{
    if (env.state.part<SearchState>().text.isEmpty())
        showFindDialog(env);
    else
        findStep(env);
}

void showFindDialog(ActionEnv &env)
{
    EditorPane *pane = env.documents.currentPane();
    env.state.part<SearchState>().firstSearch = true;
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

void replaceTextRanges(EditorPane &pane, std::vector<linechunks::Range> ranges,
                       const std::function<QString(size_t)> &textOf)
{
    if (ranges.empty())
        return;
    // Text positions so far; chunk breaks move them on.
    if (pane.hasChunks())
        pane.chunkMap().toDocument(ranges);

    pane.editKeepingPlace([&] {
        QTextCursor cursor(pane.document());
        cursor.setPosition(ranges.front().from);
        const QTextCharFormat format = cursor.charFormat();
        cursor.beginEditBlock();
        // From the last range to the first, so that the earlier positions stay valid.
        for (size_t i = ranges.size(); i-- > 0;)
            pane.replaceRange(cursor, ranges[i].from, ranges[i].to, textOf(i), &format);
        cursor.endEditBlock();
    });
    // The document reports the edits of one block as one change, which would
    // give all the text between the first and the last the look of the text
    // before them: the page shows plain afterwards, as a page written anew does.
    emit pane.rewritten();
}

qsizetype replaceAll(EditorPane &pane, const QString &find, const QString &replacement, qsizetype start, bool up,
                     Qt::CaseSensitivity cs)
{
    QTextDocument *doc = pane.document();
    // Without line breaks in either text the pass runs on the document's own
    // text, in document positions; otherwise on the CR LF text, in offsets.
    const bool inLines = !hasLineBreak(find) && !hasLineBreak(replacement);
    const QString text = inLines ? pane.lineText() : pane.text();
    qsizetype from = start;
    if (inLines)
        from = up ? (start >= 2 ? pane.textPositionFromOffset(int(start - 2)) + 2 : start)
                  : pane.textPositionFromOffset(int(start));
    const QList<qsizetype> matches = search::replaceMatches(text, find, from, up, cs);
    if (matches.isEmpty())
        return 0;

    // One edit for each run of matches within a line: the lines stay as they
    // are, which costs the document far less than taking the text apart into
    // lines anew, and the matches were all found before the first edit.
    const QList<search::ReplaceRun> runs = search::replaceRuns(text, matches, find.size());
    using linechunks::Range;
    std::vector<Range> ranges;
    ranges.reserve(size_t(runs.size()));
    if (inLines) {
        for (const search::ReplaceRun &run : runs)
            ranges.push_back({int(matches[run.first]), int(matches[run.last] + find.size())});
    } else {
        // A document position does not count the CR of a line break (and an
        // offset between CR and LF is the end of its line): one walk over the
        // text counts the LFs before each run.
        const char16_t *data = reinterpret_cast<const char16_t *>(text.utf16());
        qsizetype scanned = 0;
        qsizetype lfs = 0;
        auto position = [&](qsizetype offset) {
            for (; scanned < offset; ++scanned)
                lfs += data[scanned] == u'\n' ? 1 : 0;
            const bool insideBreak = offset > 0 && offset < text.size() && data[offset - 1] == u'\r'
                                  && data[offset] == u'\n';
            return int(offset - lfs - (insideBreak ? 1 : 0));
        };
        for (const search::ReplaceRun &run : runs) {
            const int runFrom = position(matches[run.first]);
            ranges.push_back({runFrom, position(matches[run.last] + find.size())});
        }
    }
    replaceTextRanges(pane, std::move(ranges), [&](size_t i) {
        return search::replacedRun(text, matches, runs[qsizetype(i)], find.size(), replacement);
    });

    const qsizetype caret = search::caretAfterPass(matches, find.size(), replacement.size(), up);
    if (inLines) {
        QTextCursor c(doc);
        c.setPosition(pane.documentPosition(int(caret)));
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
