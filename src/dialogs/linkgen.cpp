/*
 * Builds HTML link, base and credit snippets and assembles URLs from the URL wizard's parts, using
 * plain string functions only. Attribute values are put in double quotes as written, and an empty
 * optional field leaves out its attribute. assembleUrl uses serverOnly to stop after the server
 * for mail and news types and trimmedDir for the directory; scanAnchors lists a page's named
 * anchors.
 */
#include "dialogs/linkgen.h"

namespace linkgen {

namespace {
constexpr char LineBreak[] = "\r\n";
QString quoted(const QString &s) { return u'"' + s + u'"'; }
}  // namespace

QString generateLink(const LinkOptions &options)
{
    // The URL is always written, even when empty, which gives href="".
    QString html = QStringLiteral("<a href=") + quoted(options.url);
    if (!options.target.isEmpty())
        html += QStringLiteral(" TARGET=") + quoted(options.target);
    if (!options.name.isEmpty())
        html += QStringLiteral(" NAME=") + quoted(options.name);
    return html + u'>' + options.text + QStringLiteral("</a>");
}

QString generateQuickLink() { return QStringLiteral("<a href=\"\"></a>"); }

QString generateLinkToUs(const QString &homePage, const QString &date)
{
    const QString br = QLatin1String(LineBreak);
    return br + QStringLiteral("<! Link to Vornic HTML 97 Home Page !>") + br
           + QStringLiteral("<br><h5><b><i>Created using <a href=") + quoted(homePage)
           + QStringLiteral(">Vornic HTML 97 </a> on ") + date + QStringLiteral("</b></i></h5>") + br
           + QStringLiteral("<!--------------------------------------->") + br;
}

QStringList urlTypes()
{
    return {"none",     "http://",   "ftp://",  "gopher://", "afs://", "file://",
            "telnet://", "wais://", "nntp://", "mailto:",   "news:",  "newsrc:"};
}

bool serverOnly(const QString &type)
{
    return type == QLatin1String("mailto:") || type == QLatin1String("news:") || type == QLatin1String("newsrc:");
}

QString serverCaption(const QString &type)
{
    if (type == QLatin1String("mailto:"))
        return QStringLiteral("E-Mail :");
    if (type == QLatin1String("news:") || type == QLatin1String("newsrc:"))
        return QStringLiteral("Group :");
    return QStringLiteral("Server :");
}

QString trimmedDir(const QString &dir) { return dir.startsWith(u'/') ? dir.mid(1) : dir; }

QString assembleUrl(const UrlParts &parts)
{
    // "none" adds nothing, so the URL may start with the server itself.
    QString url = parts.type == QLatin1String("none") ? QString() : parts.type;
    url += parts.server;
    if (serverOnly(parts.type))
        return url;
    // A port brings its own trailing "/", so the next piece joins without another one.
    if (!parts.port.isEmpty())
        url += u':' + parts.port + u'/';
    // A path piece follows what is there with exactly one "/"; a bare "file://" takes
    // the "/" that starts an absolute path.
    auto appendPiece = [&url, &parts](const QString &piece) {
        if (piece.isEmpty())
            return;
        const bool bareFileScheme = url == QLatin1String("file://") && parts.server.isEmpty();
        if (bareFileScheme || (!url.isEmpty() && !url.endsWith(u'/') && !url.endsWith(u':')))
            url += u'/';
        url += piece;
    };
    appendPiece(trimmedDir(parts.dir));
    // The file's leading "/" is dropped just as the directory's is, so the join never doubles it.
    appendPiece(parts.file.startsWith(u'/') ? parts.file.mid(1) : parts.file);
    if (!parts.anchor.isEmpty())
        url += u'#' + parts.anchor;
    return url;
}

QStringList scanAnchors(const QString &html)
{
    static const QString opening = QStringLiteral("<A NAME=\"");
    QStringList names;
    // The search ignores case; a name with no closing quote or ">" runs to the end of the text.
    qsizetype at = html.indexOf(opening, 0, Qt::CaseInsensitive);
    while (at >= 0) {
        const qsizetype start = at + opening.size();
        qsizetype end = start;
        while (end < html.size() && html[end] != u'"' && html[end] != u'>')
            ++end;
        names << u'#' + html.mid(start, end - start);
        // The next search starts at the character that ended the name, so found anchors never
        // overlap; for example, <a name="top"> yields "#top".
        at = html.indexOf(opening, end, Qt::CaseInsensitive);
    }
    return names;
}

QString generateBase(const BaseOptions &options)
{
    // With both fields empty, the result is just "<BASE>".
    QString html = QStringLiteral("<BASE");
    if (!options.link.isEmpty())
        html += QStringLiteral(" HREF=") + quoted(options.link);
    if (!options.target.isEmpty())
        html += QStringLiteral(" TARGET=") + quoted(options.target);
    return html + u'>';
}

}  // namespace linkgen
