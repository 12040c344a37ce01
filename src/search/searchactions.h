#pragma once

#include "document/linechunks.h"

#include <QString>

#include <functional>
#include <vector>

struct ActionEnv;
class EditorPane;

/// Registers FIND, FINDNEXT, GOTOLINE and REPLACE with the dispatcher.
void registerSearchActions(ActionEnv &env);

/// Find, Find Next, Replace and Go to Line on the current pane of the active document.
namespace searchactions {

constexpr const char *CannotFind = "Cannot find ";
constexpr const char *TextNotFound = "Text not found!";
constexpr const char *ReplacedPrefix = "Replaced ";
constexpr const char *ReplacedSuffix = " times....";
constexpr const char *GotoPrompt = "Goto which line ?";
constexpr const char *GotoTitle = "Goto Line ?";
constexpr const char *LineTooHigh = "Line Number too High!";
constexpr const char *NoSuchLine = "No such line number";
/// How long Go to Line marks the line start.
constexpr int BlinkMs = 400;

/// ShowFindDialog.
void showFindDialog(ActionEnv &env);
/// FindNext: a step with the search text, or the Find dialog when there is none.
void findNext(ActionEnv &env);
/// FindStep: one search from the caret; "Cannot find" when nothing is found.
void findStep(ActionEnv &env);
/// ShowReplaceDialog.
void showReplaceDialog(ActionEnv &env);
/// GoToLine.
void goToLine(ActionEnv &env);

/// Replaces the ranges of the pane's line text (text positions, ascending,
/// apart) by the texts \a textOf gives for their indexes, as one undo step
/// that keeps the caret and the view where they are.
void replaceTextRanges(EditorPane &pane, std::vector<linechunks::Range> ranges,
                       const std::function<QString(size_t)> &textOf);

/// Replaces the matches one pass finds in \a pane as one undo step and leaves
/// the caret after the text inserted last; returns the number replaced.
qsizetype replaceAll(EditorPane &pane, const QString &find, const QString &replacement, qsizetype start, bool up,
                     Qt::CaseSensitivity cs);

}  // namespace searchactions
