#pragma once

/// How a document's file was encoded, so that it is written back the same way.
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

/// The characters that end a line in a file. Besides the three line ends, the
/// Unicode line and paragraph separators and the two noncharacters U+FDD0 and
/// U+FDD1 break a line in the editor pane, so they are kept as line ends too.
enum class LineEnd : unsigned char { CrLf, Lf, Cr, LineSeparator, ParagraphSeparator, Fdd0, Fdd1 };

struct DocumentFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    bool bom = false;
    LineEnd lineEnd = LineEnd::CrLf;  // the file's most frequent line end, given to new lines

    bool operator==(const DocumentFormat &) const = default;
};
