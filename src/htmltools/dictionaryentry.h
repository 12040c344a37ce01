#pragma once

#include <QString>

/// One entry of "Extended.dat": a named character reference.
struct ExtendedEntry {
    QString name;         // without "&" and ";"
    int code = 0;         // decimal character code
    QString description;
    QString line;         // the file's line as it stands

    /// Splits a "name|code|description" line; missing fields stay empty (code 0).
    static ExtendedEntry fromLine(const QString &line);
};
