#pragma once

#include <QStringView>
#include <vector>

namespace pagecheck {

/// Lines and columns of a text, both ways. A line ends at CR LF, a lone CR, a
/// lone LF (as HTML Tidy counts them) or U+2029 (the editor's own line break).
/// Columns count characters from 1: a tab is one, and so is a character
/// outside the BMP (as Tidy counts them), so that a place Tidy names is found
/// again in the text. Lookups take O(log n).
class TextPlaces
{
public:
    explicit TextPlaces(QStringView text);

    struct Place {
        int line = 1;
        int column = 1;
    };
    /// The line and column of the character at \a offset.
    Place placeOf(qsizetype offset) const;
    /// The offset of \a line and \a column, held within the text and within
    /// the line (a column past its end gives the line's end; line 0 the start).
    qsizetype offsetOf(int line, int column) const;

    int lineCount() const { return int(m_starts.size()); }

private:
    qsizetype lineEnd(size_t lineIndex) const;
    /// High surrogates in [from, to).
    qsizetype surrogatesIn(qsizetype from, qsizetype to) const;

    qsizetype m_size = 0;
    std::vector<qsizetype> m_starts;     // where each line starts
    std::vector<qsizetype> m_breaks;     // where each line's break starts (the last line: the text's end)
    std::vector<qsizetype> m_surrogates; // every high surrogate
};

}  // namespace pagecheck
