#pragma once

#include "document/documentformat.h"

#include <QByteArray>
#include <QString>

/// Reading and writing document files: encodings, line ends, safe writes.
namespace documentfile {

/// Files larger than this are not opened.
constexpr qint64 MaxOpenBytes = qint64(512) * 1024 * 1024;

enum class ReadError { None, CannotOpen, TooLarge, NotText };

struct ReadResult {
    QString text;  // line breaks as CR LF
    DocumentFormat format;
    ReadError error = ReadError::None;
    QString errorText;  // the platform's description when the file could not be read
};

/// Decodes file bytes: UTF-8 (with or without BOM), UTF-16 with BOM, else
/// Windows-1252. A BOM whose rest does not decode in its encoding is ignored, so
/// nothing is lost on saving. Bytes with NUL characters that no UTF-16 BOM explains
/// are not text.
ReadResult decode(const QByteArray &bytes);

/// Reads and decodes a whole file.
ReadResult readFile(const QString &path);

/// Encodes the pane's CR LF text for \a format. When the text cannot be
/// represented in a single-byte encoding, the format becomes UTF-8 so that
/// nothing is lost.
QByteArray encode(const QString &text, DocumentFormat &format);

/// Writes \a bytes through a temporary file renamed over the target, so the
/// old file stays intact on any failure. Returns false with the error text.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *errorText);

/// Decodes Windows-1252 (the five undefined bytes map to the C1 controls).
QString fromWindows1252(const QByteArray &bytes);
/// Encodes Windows-1252; returns false when a character has no code.
bool toWindows1252(const QString &text, QByteArray &out);

}  // namespace documentfile
