#pragma once

#include <QString>
#include <QStringList>

/// The HTML and URLs that the link, URL, anchor and base dialogs build. No widgets here.
namespace linkgen {

struct LinkOptions {
    QString url;     // URL destination (HREF)
    QString target;  // empty: no TARGET
    QString name;    // empty: no NAME
    QString text;    // link text
};

/// "<a href="url"" [ TARGET="t"] [ NAME="n"] ">" text "</a>" (before case normalising).
QString generateLink(const LinkOptions &options);

/// The empty link of "&Quick".
QString generateQuickLink();

/// The "Link to US!" block: a comment, the "Created using" line with the
/// product's home page and \a date, and a closing rule comment; every line ends in CR LF.
QString generateLinkToUs(const QString &homePage, const QString &date);

/// The parts of the URL wizard.
struct UrlParts {
    QString type;  // "none", "http://", ... "mailto:", "news:", "newsrc:"
    QString server;
    QString port;
    QString dir;
    QString file;
    QString anchor;
};

/// The types of the URL wizard, in list order.
QStringList urlTypes();

/// Whether the type has only the server field (mail and news types).
bool serverOnly(const QString &type);

/// The caption of the server field for a type: "Server :", "E-Mail :" or "Group :".
QString serverCaption(const QString &type);

/// The Dir field as the wizard keeps it: without a leading "/".
QString trimmedDir(const QString &dir);

/// The assembled URL: type, server, ":" port "/", dir, file, "#" anchor, with
/// one "/" between server, directory and file where none is written (never
/// doubled); a bare "file://" gets the third "/" of an absolute path.
QString assembleUrl(const UrlParts &parts);

/// The named anchors of a page, each "#" + the name as written: every
/// <A NAME=" (any letter case) up to the next double quote or ">".
QStringList scanAnchors(const QString &html);

struct BaseOptions {
    QString link;
    QString target;
};

/// "<BASE" [ HREF="link"] [ TARGET="target"] ">" (before case normalising).
QString generateBase(const BaseOptions &options);

}  // namespace linkgen
