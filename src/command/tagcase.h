#pragma once

#include <QString>

/// The insertion rules' pure text functions.
namespace tagcase {

/// Brings the text inside tags to upper (or lower) case; text between tags and
/// quoted attribute values keep their case. A ">" ends the tag state even
/// inside quotes.
QString normalise(const QString &text, bool uppercase);

/// The centre substitution: "<CENTER>"/"</CENTER>" become "<P ALIGN=CENTER>"/"</P>"
/// when \a centerWithParagraph is on. Returns true when it substituted.
bool substituteCentre(QString &open, QString &close, bool centerWithParagraph);

}  // namespace tagcase
