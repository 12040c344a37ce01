#pragma once

#include <QString>
#include <QStringList>

/// Which way a search goes; the numbers are the option indexes of the dialogs.
enum class SearchDirection { Up = 0, Down = 1, AllDocument = 2 };

/// The search state that the Find and Replace dialogs and Find Next share for
/// the whole run.
struct SearchState {
    QString text;  // the last text searched for
    bool matchCase = false;
    SearchDirection direction = SearchDirection::Down;
    bool firstSearch = false;  // set when the Find dialog opens, cleared by every step
    qsizetype lastMatch = 0;   // the pane's SelStart after the last step
    QStringList history;       // oldest first; only grows
};
