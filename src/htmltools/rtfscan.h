#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

/// The rich-text import's conversion: one left-to-right read of the file's
/// text as Rich Text Format (groups, destinations, control words and
/// symbols) that turns a fixed set of formatting words into HTML tags and
/// keeps the document's text. No widgets here.
namespace rtfscan {

/// The colours of the file's colour table as "RRGGBB" texts, numbered from 0
/// as the file numbers them; an entry without values (the automatic colour)
/// is an empty text. Without a table the list is empty.
QStringList colourTable(QStringView rtf);

/// The code page named by the first "\ansicpg" word (1252 when there is none).
int codePage(QStringView rtf);

/// Decodes \a bytes in the Windows code page \a codePage; code pages the
/// platform does not know are read as Windows-1252.
QString decodeCodePage(const QByteArray &bytes, int codePage);

/// Converts the whole text of a rich-text file into HTML. Formatting belongs
/// to its group: the tags it opens close where the group (or a word that
/// switches it off) ends it, newest first. Font, colour and style tables,
/// document information, pictures and "{\*...}" groups add nothing; line
/// ends in the file and the blank that ends a control word are not text.
/// "\par" gives "<BR>" and a line end; character escapes ("\'hh", "\uN",
/// "\~") become their characters.
QString toHtml(QStringView rtf);

}  // namespace rtfscan

/// The text import's block: the file's text, unchanged, in a PRE element.
namespace textimport {

/// "<PRE>" CR LF, the text, CR LF "</PRE>".
QString preBlock(const QString &text);

}  // namespace textimport
