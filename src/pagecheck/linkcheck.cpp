/*
 * Finds broken links in an HTML page without going to the network. checkLinks scans the page once
 * with a LinkVisitor, which collects each link value with its offset in the text, the first BASE
 * HREF and every NAME and ID value. A LinkChecker then sorts each link through targetOf. It checks
 * local files against the disk and fragments against anchor names, and counts remote links. finish
 * adds the untitled-page notice and one problem per distinct remote link. During one call, each
 * path is looked up on disk at most once and each other page is scanned at most once.
 */
#include "pagecheck/linkcheck.h"

#include "storage/documentfile.h"
#include "pagecheck/htmlentities.h"
#include "pagecheck/htmlscan.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>

namespace pagecheck {

namespace {
/// Schemes of links that name no page to check and no place on the network.
constexpr const char *IgnoredSchemes[] = {"mailto", "javascript", "data", "tel", "sms", "about", "blob", "cid", "callto"};

// Attribute names are compared without regard to case, so HREF and Src both count.
bool isLinkAttribute(QStringView name)
{
    for (const char16_t *a : {u"href", u"src", u"background", u"action"})
        if (name.compare(QStringView(a), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// NAME and ID values are both anchor names that a "#fragment" can point to.
bool isNameAttribute(QStringView name)
{
    return name.compare(u"name", Qt::CaseInsensitive) == 0 || name.compare(u"id", Qt::CaseInsensitive) == 0;
}

/// An attribute value as the browser reads it: references decoded, blanks around it dropped.
QString valueOf(QStringView raw)
{
    // Values without an "&" are only copied; only those with one go through reference decoding.
    return (raw.contains(u'&') ? decodeReferences(raw) : raw.toString()).trimmed();
}

/// A value in a message: on one line.
QString shown(QString value)
{
    // CR, LF and U+2029 become spaces, so a value that spans lines fits in a one-line message.
    for (QChar &c : value)
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator)
            c = u' ';
    return value;
}

/// The scheme of a URL in lower case ("http"), empty for a path. A single
/// letter before ":" is a drive ("C:\web"), not a scheme.
QString schemeOf(const QString &value)
{
    const qsizetype colon = value.indexOf(u':');
    if (colon < 2)
        return {};
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = value[i];
        const bool ok = c.unicode() < 128 && (c.isLetter() || (i > 0 && (c.isDigit() || c == u'+' || c == u'-' || c == u'.')));
        if (!ok)
            return {};
    }
    return value.left(colon).toLower();
}

bool isAbsolutePath(const QString &path)
{
    // Both "/site/a.html" and "C:/web/a.html" count as absolute. Backslashes have already become
    // slashes in targetOf.
    return path.startsWith(u'/') || (path.size() > 1 && path[1] == u':' && path[0].isLetter());
}

bool isHtmlFile(const QString &path)
{
    // The suffix alone decides, without regard to case, so "A.HTM" counts and a page served as
    // ".php" does not.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"htm" || suffix == u"html" || suffix == u"xhtml" || suffix == u"shtml";
}

// value is the decoded, trimmed value. offset and length are those of the value as written in the
// text, so a problem marks the source characters.
struct Link {
    QString value;
    qsizetype offset = 0;
    qsizetype length = 0;
};

/// The links, the BASE HREF and the anchor names of a page.
class LinkVisitor : public HtmlVisitor
{
public:
    explicit LinkVisitor(bool wantLinks) : m_wantLinks(wantLinks) {}

    // End tags carry nothing to collect. Every start tag gives its NAME and ID values. Link
    // attributes count only if they have a value, and only when links are wanted. On BASE, only
    // the first HREF is kept and its other link attributes are skipped.
    void tag(const Tag &tag) override
    {
        if (tag.end)
            return;
        const bool base = tag.is(u"base");
        for (const Attribute &a : tag.attributes) {
            if (isNameAttribute(a.name)) {
                names.insert(valueOf(a.value));
            } else if (m_wantLinks && a.valueStart >= 0 && isLinkAttribute(a.name)) {
                if (base) {
                    if (!hasBase && a.name.compare(u"href", Qt::CaseInsensitive) == 0) {
                        hasBase = true;
                        baseHref = valueOf(a.value);
                    }
                    continue;
                }
                links.push_back({valueOf(a.value), a.valueStart, a.value.size()});
            }
        }
    }

    std::vector<Link> links;
    QSet<QString> names;
    bool hasBase = false;
    QString baseHref;

private:
    bool m_wantLinks;
};

/// A link split into what it names.
struct Target {
    // Ignored: schemes listed in IgnoredSchemes. Remote: any other scheme, or a "//" link with no
    // scheme. Fragment: the same page. Path: a local file.
    enum Kind { Ignored, Remote, Fragment, Path } kind = Ignored;
    QString path;      // Path: the file, "/" separated, decoded
    QString fragment;  // decoded; empty without one
};

Target targetOf(const QString &value)
{
    if (value.startsWith(u'#'))
        return {Target::Fragment, {}, QUrl::fromPercentEncoding(value.mid(1).toUtf8())};
    const QString scheme = schemeOf(value);
    if (scheme == u"file") {
        const QUrl url(value);
        return {Target::Path, url.toLocalFile(), url.fragment(QUrl::FullyDecoded)};
    }
    for (const char *ignored : IgnoredSchemes)
        if (scheme == QLatin1String(ignored))
            return {};
    if (!scheme.isEmpty() || value.startsWith(u"//"))
        return {Target::Remote, {}, {}};
    QString path = value;
    QString fragment;
    if (const qsizetype hash = path.indexOf(u'#'); hash >= 0) {
        fragment = QUrl::fromPercentEncoding(path.mid(hash + 1).toUtf8());
        path.truncate(hash);
    }
    if (const qsizetype query = path.indexOf(u'?'); query >= 0)
        path.truncate(query);
    // Percent escapes are decoded from UTF-8 before backslashes become slashes, so "%5C" also ends
    // up as a separator.
    path = QUrl::fromPercentEncoding(path.toUtf8()).replace(u'\\', u'/');
    if (path.isEmpty())
        return {Target::Fragment, {}, fragment};
    return {Target::Path, path, fragment};
}

/// The anchors of the page itself count where it names itself; "#" alone and
/// "#top" go to the top of any page.
bool anchorExists(const QSet<QString> &names, const QString &fragment)
{
    // An empty fragment, as from "#" alone or "?q", always passes, and "top" passes in any case.
    return fragment.isEmpty() || fragment.compare(u"top", Qt::CaseInsensitive) == 0 || names.contains(fragment);
}

class LinkChecker
{
public:
    // The page's path is made slash-separated and clean, so check can compare it with cleaned link
    // paths. The base is applied last, so a BASE HREF replaces the page's folder as the start of
    // relative paths.
    LinkChecker(const QString &documentPath, const LinkVisitor &page)
        : m_documentPath(documentPath.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(documentPath))),
          m_page(page)
    {
        if (!m_documentPath.isEmpty())
            m_folder = QFileInfo(m_documentPath).absolutePath();
        if (page.hasBase)
            applyBase(page.baseHref);
    }

    // A problem is added to problems only for a missing file or anchor. Remote links and skipped
    // relative links are only recorded here, for finish to report.
    void check(const Link &link, std::vector<Problem> &problems)
    {
        const Target target = targetOf(link.value);
        switch (target.kind) {
        case Target::Ignored:
            return;
        case Target::Remote:
            remote(link);
            return;
        case Target::Fragment:
            if (!anchorExists(m_page.names, target.fragment))
                problems.push_back(broken(link, QString::fromLatin1(MissingAnchorText).arg(shown(link.value), shown(target.fragment))));
            return;
        case Target::Path:
            break;
        }
        QString path = target.path;
        // With a remote base, a relative link is remote too. On an untitled page with no absolute
        // base, relative links are only flagged, once for the whole page.
        if (!isAbsolutePath(path)) {
            if (m_remoteBase) {
                remote(link);
                return;
            }
            if (m_folder.isEmpty()) {
                m_skippedRelative = true;
                return;
            }
            path = QDir::cleanPath(m_folder + u'/' + path);
        }
        // A missing file is reported and its fragment is not checked.
        if (!exists(path)) {
            problems.push_back(broken(link, QString::fromLatin1(MissingFileText).arg(shown(link.value))));
            return;
        }
        if (target.fragment.isEmpty())
            return;
        // A link to the page itself uses the anchors already collected. Another page's anchors
        // come from namesOf, and a null result (not an HTML file, or unreadable) skips the anchor
        // check rather than reporting it.
        const QString clean = QDir::cleanPath(path);
        const QSet<QString> *names = clean == m_documentPath ? &m_page.names : namesOf(clean);
        if (names && !anchorExists(*names, target.fragment))
            problems.push_back(broken(link, QString::fromLatin1(MissingAnchorText).arg(shown(link.value), shown(target.fragment))));
    }

    // Must run after every check call. The untitled notice has no offset. Remote links come in the
    // order first seen, each at its first place, with the number of times it occurs passed to
    // withCount.
    void finish(std::vector<Problem> &problems)
    {
        if (m_skippedRelative) {
            Problem p;
            p.message = QString::fromLatin1(UntitledPageText);
            problems.push_back(p);
        }
        for (const Link &link : m_remoteOrder) {
            Problem p;
            p.offset = link.offset;
            p.length = link.length;
            p.key = link.value;
            p.count = m_remoteCounts.value(link.value);
            p.message = withCount(QString::fromLatin1(RemoteLinkText).arg(shown(link.value)), p.count);
            problems.push_back(p);
        }
    }

private:
    void applyBase(const QString &base)
    {
        const Target target = targetOf(base);
        if (target.kind == Target::Remote) {
            m_remoteBase = true;
        } else if (target.kind == Target::Path) {
            // The folder of the base: all of it when it ends in "/", else what is before its last "/".
            QString folder = target.path;
            if (!folder.endsWith(u'/'))
                folder = folder.left(folder.lastIndexOf(u'/') + 1);
            if (folder.isEmpty())
                return;  // a bare name: the page's own folder
            if (isAbsolutePath(folder))
                m_folder = QDir::cleanPath(folder);
            else if (!m_folder.isEmpty())
                m_folder = QDir::cleanPath(m_folder + u'/' + folder);
        }
    }

    void remote(const Link &link)
    {
        // The count covers every occurrence; only the first occurrence is kept for its place.
        int &count = m_remoteCounts[link.value];
        if (count++ == 0)
            m_remoteOrder.push_back(link);
    }

    // Broken links are errors, placed on the value as written.
    static Problem broken(const Link &link, const QString &message)
    {
        Problem p;
        p.severity = Severity::Error;
        p.kind = Kind::BrokenLink;
        p.offset = link.offset;
        p.length = link.length;
        p.key = link.value;
        p.message = message;
        return p;
    }

    // Paths that were not found are cached too, so a link repeated many times costs one disk
    // lookup.
    bool exists(const QString &path)
    {
        auto it = m_exists.constFind(path);
        if (it == m_exists.constEnd())
            it = m_exists.insert(path, QFileInfo::exists(path));
        return it.value();
    }

    /// The anchor names of another local page, or nullptr when it is no HTML page to read.
    const QSet<QString> *namesOf(const QString &path)
    {
        // A page that is not HTML or cannot be read is cached as empty and not tried again. The
        // returned pointer must be used before the next insert, since inserting into the QHash can
        // move its values.
        auto it = m_otherPages.find(path);
        if (it == m_otherPages.end()) {
            std::optional<QSet<QString>> names;
            if (isHtmlFile(path) && QFileInfo(path).isFile()) {
                const documentfile::ReadResult read = documentfile::readFile(path);
                if (read.error == documentfile::ReadError::None) {
                    // A visitor that does not want links collects only NAME and ID values. This
                    // scan is not given the cancel flag.
                    LinkVisitor other(false);
                    scanHtml(read.text, other);
                    names = std::move(other.names);
                }
            }
            it = m_otherPages.insert(path, std::move(names));
        }
        return it->has_value() ? &*it.value() : nullptr;
    }

    QString m_documentPath;  // "/" separated, clean; empty for an untitled page
    const LinkVisitor &m_page;
    QString m_folder;  // where relative paths start; empty when nothing is known
    bool m_remoteBase = false;
    // Set by check when a relative link was skipped for want of a folder. finish turns it into one
    // page-wide notice.
    bool m_skippedRelative = false;
    QHash<QString, bool> m_exists;
    QHash<QString, std::optional<QSet<QString>>> m_otherPages;
    QHash<QString, int> m_remoteCounts;
    std::vector<Link> m_remoteOrder;
};
}  // namespace

// The scan takes the cancel flag. The links loop reads it at every 1024th link (0, 1024, 2048 and
// so on). If cancelled, the problems found so far are returned without finish.
std::vector<Problem> checkLinks(QStringView text, const QString &documentPath, const std::atomic<bool> *cancel)
{
    LinkVisitor page(true);
    scanHtml(text, page, cancel);
    std::vector<Problem> problems;
    LinkChecker checker(documentPath, page);
    for (size_t i = 0; i < page.links.size(); ++i) {
        if (cancel && (i & 1023) == 0 && cancel->load(std::memory_order_relaxed))
            return problems;
        checker.check(page.links[i], problems);
    }
    checker.finish(problems);
    return problems;
}

}  // namespace pagecheck
