#pragma once

#include <QList>
#include <QString>
#include <QStringView>

/// One replacement in a text: \a length characters from \a start become \a text.
struct TextEdit {
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;

    friend bool operator==(const TextEdit &, const TextEdit &) = default;
};

namespace textedit {

/// Applies \a edits (sorted by start, not overlapping, offsets into the
/// original \a text) and returns the result.
QString apply(QStringView text, const QList<TextEdit> &edits);

}  // namespace textedit
