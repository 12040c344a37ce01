#pragma once

#include "htmltools/rewrite.h"

#include <QList>
#include <QString>
#include <QStringView>

/// Whole-document and selection transforms of HTML source.
namespace transforms {

/// The case transform: everything inside tags except double-quoted values
/// goes to upper (or lower) case; text between tags stays. A ">" ends the tag
/// even inside quotes, a "<" starts a tag even inside quotes. One pass, in
/// place when \a text is not shared (move a large page in).
Rewrite convertCase(QString text, bool uppercase);

/// Every "\" becomes "/", with the runs of backslashes as the changes.
Rewrite slashRewrite(QString text);

/// Every "\" becomes "/".
QString convertSlashes(QString text);

/// Drops every tag: a "<" starts a skip that ends after the next ">"; a "<"
/// without a later ">" drops the rest; a ">" outside a tag stays.
QString removeHtml(QStringView text);

}  // namespace transforms
