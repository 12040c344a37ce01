/*
 * Puts tag pairs and prepared blocks into an editor pane through its selection calls, casing them
 * by the application settings. wrapOrInsert and htmlCommand rewrite the tag texts and keep them as
 * the last pair, which repeatLastTagCommand turns back into a command string. insertPreparedPair
 * and insertBlock consume the wizard slots and clear them afterwards, even when there is no pane.
 */
#include "document/insertion.h"

#include "command/appstate.h"
#include "command/tagcase.h"
#include "document/editorpane.h"

namespace insertion {

namespace {
// Emptied after every prepared insertion, with or without a pane, so a slot never carries over
// into the next one.
void clearSlots(AppState &state)
{
    state.wizardResult.clear();
    state.wizardClosingPart.clear();
    state.wizardSelection.clear();
}
}  // namespace

void normaliseSlots(AppState &state)
{
    const bool upper = state.settings.uppercaseTags;
    state.wizardResult = tagcase::normalise(state.wizardResult, upper);
    state.wizardClosingPart = tagcase::normalise(state.wizardClosingPart, upper);
}

void wrapOrInsert(AppState &state, EditorPane *pane, QString &open, QString &close)
{
    // Centre substitution runs before the case change, so whatever it puts in is cased too.
    tagcase::substituteCentre(open, close, state.settings.centerWithParagraph);
    open = state.settings.uppercaseTags ? open.toUpper() : open.toLower();
    close = state.settings.uppercaseTags ? close.toUpper() : close.toLower();
    state.lastOpenTag = open;
    state.lastCloseTag = close;
    if (!pane)
        return;
    if (close.isEmpty()) {
        pane->setSelText(open);
        return;
    }
    // Taken before setSelText replaces the selection; e.g. start 10 and open "<B>" reselect the
    // old text from 13 for its old length.
    const int start = pane->selStart();
    const int length = pane->selLength();
    pane->setSelText(open + pane->selText() + close);
    if (state.settings.keepSelectedText) {
        pane->select(start + int(open.size()), length);
        pane->setFocus();
    }
}

void htmlCommand(AppState &state, EditorPane *pane, const QString &f2, const QString &f3)
{
    QString open = f2;
    QString close = f3;
    // A "<P>" with a selection gets "</P>" whatever f3 was, so the paragraph wraps the text; with
    // no selection the pair stays as given.
    if (f2.compare(QLatin1String("<P>"), Qt::CaseInsensitive) == 0 && pane && pane->selLength() > 0)
        close = QStringLiteral("</P>");
    wrapOrInsert(state, pane, open, close);
}

QString repeatLastTagCommand(const AppState &state)
{
    if (state.lastOpenTag.isEmpty() && state.lastCloseTag.isEmpty())
        return {};
    return QStringLiteral("HTML}") + state.lastOpenTag + u'}' + state.lastCloseTag;
}

void insertPreparedPair(AppState &state, EditorPane *pane, bool keepSelected)
{
    if (!pane) {
        clearSlots(state);
        return;
    }
    // The inner text starts right after wizardResult, so it is reselected from start plus that
    // length.
    const int start = pane->selStart();
    normaliseSlots(state);
    pane->setSelText(state.wizardResult + state.wizardSelection + state.wizardClosingPart);
    if (keepSelected)
        pane->select(start + int(state.wizardResult.size()), int(state.wizardSelection.size()));
    pane->setFocus();
    clearSlots(state);
}

void insertBlock(AppState &state, EditorPane *pane)
{
    if (!pane) {
        clearSlots(state);
        return;
    }
    const int start = pane->selStart();
    normaliseSlots(state);
    pane->setSelText(state.wizardResult);
    // The caret goes back to where the block starts; the block is selected only while the working
    // copy of the setting is on.
    pane->setSelStart(start);
    if (state.keepSelectedTextWorking)
        pane->setSelLength(int(state.wizardResult.size()));
    clearSlots(state);
}

}  // namespace insertion
