#pragma once

#include <QString>
#include <QStringList>

/// Everything the font wizard's dialog collects.
struct FontOptions {
    QString size = QStringLiteral("Norm");
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool emphasized = false;
    bool strong = false;
    bool blinking = false;
    bool superscript = false;
    bool subscript = false;
    bool big = false;
    bool small = false;
    QString face = QStringLiteral("Normal");
    int red = 0;
    int green = 0;
    int blue = 0;
    QString background;  // HTML colour text or empty
    bool uppercaseTags = false;
};

/// The text that goes before and after the wrapped selection.
struct FontParts {
    QString opening;
    QString closing;
};

/// The "Text Size" list.
QStringList fontSizes();

/// The opening and closing parts for \a options, in the preferred tag case.
FontParts generateFont(const FontOptions &options);
