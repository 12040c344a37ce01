#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

/// The rich-text import's conversion: one left-to-right scan of the file's
/// text that turns a fixed set of control words into HTML tags and keeps the
/// text between them. No widgets here.
namespace rtfscan {

/// The colours of the file's colour table as "RRGGBB" texts, numbered from 0.
/// Without a table (or when it stands after "\deflang") the list holds one
/// empty colour.
QStringList colourTable(QStringView rtf);

/// The code page named by the first "\ansicpg" word (1252 when there is none).
int codePage(QStringView rtf);

/// Decodes \a bytes in the Windows code page \a codePage; code pages the
/// platform does not know are read as Windows-1252.
QString decodeCodePage(const QByteArray &bytes, int codePage);

/// Converts the whole text of a rich-text file into HTML. Character escapes
/// ("\'hh", "\uN", "\~") become their characters; every other control word
/// follows the import's table.
QString toHtml(QStringView rtf);

}  // namespace rtfscan

/// The text import's block: the file's text, unchanged, in a PRE element.
namespace textimport {

/// "<PRE>" CR LF, the text, CR LF "</PRE>".
QString preBlock(const QString &text);

}  // namespace textimport
