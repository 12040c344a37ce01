#pragma once

#include "htmltools/textedit.h"

#include <QList>
#include <QString>
#include <QStringView>

/// Whole-document and selection transforms of HTML source.
namespace transforms {

/// The case transform: everything inside tags except double-quoted values
/// goes to upper (or lower) case; text between tags stays. A ">" ends the tag
/// even inside quotes, a "<" starts a tag even inside quotes. Returns the
/// changed runs only, in order, so a pane can apply them as small edits.
QList<TextEdit> caseEdits(QStringView text, bool uppercase);

/// The same transform returning the whole new text.
QString convertCase(QStringView text, bool uppercase);

/// Every "\" becomes "/", as edits (runs of backslashes merged).
QList<TextEdit> slashEdits(QStringView text);

/// Every "\" becomes "/".
QString convertSlashes(QString text);

/// Drops every tag: a "<" starts a skip that ends after the next ">"; a "<"
/// without a later ">" drops the rest; a ">" outside a tag stays.
QString removeHtml(QStringView text);

}  // namespace transforms
