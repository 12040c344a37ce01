/*
 * Reads and writes the colour scheme file text: a count line, then for each scheme a name line and
 * fifteen value lines. read stops at the first missing or bad value and reports whether everything
 * claimed was read. write emits the same layout, capped at MaxSchemes.
 */
#include "wizards/colourschemes.h"

#include "storage/documentfile.h"

#include <QStringList>

namespace colourschemes {

namespace {
// Non-negative numbers get a leading space and every number a trailing one: 5 gives " 5 " and -1
// gives "-1 ".
QString printNumber(int value) { return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + u' '; }

bool readNumber(const QString &line, int &value)
{
    bool ok = false;
    value = line.trimmed().toInt(&ok);
    return ok;
}
}  // namespace

QList<ColourScheme> read(const QString &text, bool *complete)
{
    QList<ColourScheme> schemes;
    const QStringList lines = documentfile::dataLines(text);
    bool whole = false;
    int count = 0;
    // A missing, non-numeric or negative count reads nothing and reports incomplete. A count above
    // MaxSchemes reads only the first MaxSchemes schemes.
    if (!lines.isEmpty() && readNumber(lines[0], count) && count >= 0) {
        count = qMin(count, MaxSchemes);
        qsizetype at = 1;
        whole = true;
        for (int s = 0; s < count && whole; ++s) {
            // Each scheme needs 16 lines, its name and 15 values, counted from at.
            if (at + 16 > lines.size()) {
                whole = false;
                break;
            }
            ColourScheme scheme;
            scheme.name = lines[at++];
            for (PageColour &c : scheme.colours) {
                for (int *part : {&c.red, &c.green, &c.blue}) {
                    // Values are clamped after reading, so 300 becomes 255 and -4 becomes 0.
                    if (!readNumber(lines[at++], *part)) {
                        whole = false;
                        break;
                    }
                    *part = qBound(0, *part, 255);
                }
                if (!whole)
                    break;
            }
            if (whole)
                schemes << scheme;
        }
    }
    if (complete)
        *complete = whole;
    return schemes;
}

QString write(const QList<ColourScheme> &schemes)
{
    QString out = printNumber(int(qMin<qsizetype>(schemes.size(), MaxSchemes))) + QStringLiteral("\r\n");
    int written = 0;
    for (const ColourScheme &s : schemes) {
        // written counts the schemes, so no more are written than the count line states.
        if (written++ == MaxSchemes)
            break;
        out += s.name + QStringLiteral("\r\n");
        for (const PageColour &c : s.colours)
            for (int part : {c.red, c.green, c.blue})
                out += printNumber(part) + QStringLiteral("\r\n");
    }
    return out;
}

}  // namespace colourschemes
