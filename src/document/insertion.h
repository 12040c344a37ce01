#pragma once

#include <QString>

struct AppState;
class EditorPane;

/// The insertion rules: how tags and blocks of HTML are put into a pane.
namespace insertion {

/// NormaliseTagCase: brings wizardResult and wizardClosingPart to the preferred case.
void normaliseSlots(AppState &state);

/// WrapOrInsert: wraps the selection of \a pane in the pair or inserts the open
/// text alone. Both texts are rewritten (centre substitution, case).
/// LastOpenTag/LastCloseTag are updated even without a pane.
void wrapOrInsert(AppState &state, EditorPane *pane, QString &open, QString &close);

/// The HTML/SURROUND command: the paragraph special case, then WrapOrInsert.
void htmlCommand(AppState &state, EditorPane *pane, const QString &f2, const QString &f3);

/// The command of "&Repeat Last Tag": "HTML}" + LastOpenTag + "}" + LastCloseTag,
/// or an empty text while no tag has been used (the empty pair would delete
/// the selection).
QString repeatLastTagCommand(const AppState &state);

/// Inserts wizardResult + wizardSelection + wizardClosingPart and selects the
/// inner text again when \a keepSelected; clears the slots.
void insertPreparedPair(AppState &state, EditorPane *pane, bool keepSelected);

/// Inserts wizardResult as a block, selecting it when the working copy of
/// "Keep Selected Text" is on; clears the slots.
void insertBlock(AppState &state, EditorPane *pane);

}  // namespace insertion
