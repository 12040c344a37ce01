#pragma once

/// How a document's file was encoded, so that it is written back the same way.
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

struct DocumentFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    bool bom = false;
    bool lfOnly = false;  // the file used LF line ends only

    bool operator==(const DocumentFormat &) const = default;
};
