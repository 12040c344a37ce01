/*
 * Builds a new page's HTML skeleton from the setup options, one CR LF-ended line per chosen part
 * in a fixed order, and notes the caret offset before the closing tags are added. The text then
 * passes through tagcase::normalise for the tag-case setting.
 */
#include "wizards/newdocumentgenerator.h"

#include "command/tagcase.h"

namespace newdocumentgenerator {
namespace {
constexpr const char *NetscapeHeader =
    "<!DOCTYPE HTML PUBLIC \"-//Netscape Corp.//DTD HTML plus Tables//EN\" \"html-net.dtd\">";
}  // namespace

NewDocumentPage generateNewDocument(const NewDocumentOptions &o, const QString &today)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    auto line = [&](const QString &l) { text += l + crlf; };
    if (o.htmlPair)
        line(QStringLiteral("<HTML>"));
    if (o.netscapeHeader)
        line(QString::fromLatin1(NetscapeHeader));
    if (o.dateCreated)
        line(QStringLiteral("<!-- Created on ") + today + QStringLiteral(" -->"));
    if (!o.comments.isEmpty())
        line(QStringLiteral("<!-- ") + o.comments + QStringLiteral(" -->"));
    if (o.headPair)
        line(QStringLiteral("<HEAD>"));
    if (!o.title.isEmpty())
        line(QStringLiteral("<TITLE>") + o.title + QStringLiteral("</TITLE>"));
    if (!o.baseUrl.isEmpty())
        line(QStringLiteral("<BASE HREF=\"") + o.baseUrl + QStringLiteral("\">"));
    if (o.headPair)
        line(QStringLiteral("</HEAD>"));
    if (o.bodyPair)
        line(QStringLiteral("<BODY>") + crlf);
    NewDocumentPage page;
    // Size minus 2 is the start of the last CR LF. With only BODY chosen, "<BODY>\r\n\r\n" has 10
    // characters, so the caret is 8, on the empty line. With nothing chosen the text is empty and
    // the caret is -2.
    page.caret = int(text.size()) - 2;
    if (o.bodyPair)
        line(QStringLiteral("</BODY>"));
    if (o.addressPair) {
        line(QStringLiteral("<ADDRESS>"));
        line(QStringLiteral("</ADDRESS>"));
    }
    if (o.htmlPair)
        line(QStringLiteral("</HTML>"));
    page.text = tagcase::normalise(text, o.uppercaseTags);
    return page;
}

}  // namespace newdocumentgenerator
