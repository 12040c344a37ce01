#pragma once

#include "wizards/documentwizardtext.h"

#include <QList>
#include <QString>

/// One stored colour scheme of the document wizard.
struct ColourScheme {
    QString name;
    PageColours colours;
    friend bool operator==(const ColourScheme &, const ColourScheme &) = default;
};

/// The "schemes.dat" file: the number of schemes, then for each its name and
/// fifteen numbers (red, green, blue of the five colours), one value per line.
namespace colourschemes {

constexpr const char *FileName = "schemes.dat";
constexpr int MaxSchemes = 100;

/// The schemes of a file's text, read one whole line per value (a name may
/// hold commas). \a complete is false when the text is empty or ends early;
/// what was read whole is kept.
QList<ColourScheme> read(const QString &text, bool *complete = nullptr);

/// The file's text, numbers in the print style, lines ending in CR LF.
QString write(const QList<ColourScheme> &schemes);

}  // namespace colourschemes
