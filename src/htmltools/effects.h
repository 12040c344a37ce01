#pragma once

#include "htmltools/tagmatch.h"

#include <QString>
#include <QStringList>
#include <QStringView>

/// Selected-text effects and line tools.
namespace effects {

/// The longest selection the "every word" and wave effects take.
inline constexpr qsizetype EffectLimit = 100;

/// Big first letter: the first character wrapped in a +2 FONT tag (written in
/// upper case), the rest unchanged.
QString bigFirst(QStringView selection);

/// Big first letter of every word: each word's first character wrapped in a +3
/// FONT tag; leading spaces and all but the first space of a run are dropped.
/// Only the space character separates words.
QString bigAll(QStringView selection);

/// Wave: every character in a FONT tag whose size runs 3, 2, 1, 2, 3 ...
/// A CR LF pair counts as one line break, so it stays one line break.
QString wave(QStringView selection);

/// Indent: the range a selection grows to (back to the start of its first line)
/// and its indented text: six spaces at the start and after every LF.
struct Indent {
    tagmatch::Span range;
    QString text;
};
Indent indent(QStringView text, qsizetype selStart, qsizetype selLength);

/// The current line around \a caret: from the start of its line through its
/// CR LF (or the end of the text).
tagmatch::Span currentLine(QStringView text, qsizetype caret);

/// Splits \a text into lines at each CR (skipping the LF after it); text after
/// the last CR is a last line unless empty.
QStringList splitLines(QStringView text);

/// \a lines sorted ascending, ignoring case (stable).
QStringList sortedLines(QStringList lines);

/// The sorted lines as text, ascending or reversed, each followed by CR LF.
QString joinSorted(const QStringList &sortedAscending, bool descending);

}  // namespace effects
