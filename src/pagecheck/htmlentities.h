#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace pagecheck {

/// A character reference in HTML text: "&amp;", "&#233;", "&#xE9;".
struct Reference {
    char32_t codePoint = 0;
    qsizetype length = 0;  // of the reference in the text, "&" through ";"
};

/// The character reference that begins at \a at (with its ";"), or nothing
/// when the text there is not one this reader knows (the HTML 4 names and
/// "apos"; numbers that name no character read as U+FFFD).
std::optional<Reference> referenceAt(QStringView text, qsizetype at);

/// \a text with its character references decoded. When \a sources is given,
/// it receives for each character of the result the index in \a text of the
/// character (or reference) it came from.
QString decodeReferences(QStringView text, std::vector<qsizetype> *sources = nullptr);

}  // namespace pagecheck
