#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

/// Reading the line-list dictionary files ("Tags.dat" and its kin).
namespace dictionary {

/// What reading one dictionary file gave.
struct ReadResult {
    QStringList lines;      // at most the capacity
    bool complete = false;  // the "**END**" line was reached
};

/// Reads the lines of a dictionary file's \a content up to, not including,
/// the first line that is exactly "**END**". Keeps the first \a capacity lines.
/// With \a barsToCommas every "|" becomes ",".
ReadResult read(QStringView content, int capacity, bool barsToCommas = false);

/// The message shown when \a fileName is missing or ends before "**END**".
QString notFoundMessage(const QString &fileName, const QString &programFolder);

}  // namespace dictionary
