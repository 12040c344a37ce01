/*
 * Maps help context numbers to help pages, and turns help pages into a searchable topic list.
 * `pageForContext` looks a number up in a fixed table. `parseTopics` pulls the id-carrying h1 to
 * h3 headings out of one page as title and "page#id" pairs. `filterTopics` narrows such a list by
 * a search key.
 */
#include "shell/helptopics.h"

#include <QRegularExpression>

namespace helptopics {

// Searches the table from the top and returns the first entry with that number. A number not in
// the table, such as 109, gets the contents page.
QString pageForContext(int context)
{
    struct Entry {
        int context;
        const char *target;
    };
    static const Entry table[] = {
        {HtmlReferenceContext, "htmlref.html"},
        {100, "wizards.html#link-wizard"},
        {101, "wizards.html#url-wizard"},
        {102, "wizards.html#local-anchor"},
        {103, "wizards.html#anchor"},
        {104, "wizards.html#rule-wizard"},
        {105, "wizards.html#list-wizard"},
        {106, "wizards.html#home-page-wizard"},
        {107, "wizards.html#new-document-setup"},
        {108, "wizards.html#document-wizard"},
        {110, "wizards.html#font-wizard"},
        {111, "wizards.html#marquee-wizard"},
        {112, "wizards.html#image-wizard"},
        {113, "wizards.html#form-wizard"},
        {114, "wizards.html#table-wizard"},
        {119, "wizards.html#background-sound"},
        {122, "wizards.html#embedded-document"},
        {123, "settings.html#options-dialog"},
        {130, "menus.html#find-in-files"},
    };
    for (const Entry &e : table)
        if (e.context == context)
            return QString::fromLatin1(e.target);
    return QString::fromLatin1(ContentsPage);
}

// Each match gives the heading level (1), the id (2) and the inner markup (3). The backreference
// `\1` makes the closing tag match the opening level. Dot-matches-all lets a heading span lines,
// and the lazy `.*?` stops at the first fitting close. For example, `<h2 id="forms">Form &amp;
// <b>Fields</b></h2>` on "wizards.html" becomes "Form & Fields" with target "wizards.html#forms".
QList<Topic> parseTopics(const QString &html, const QString &page)
{
    static const QRegularExpression heading(
        QString::fromLatin1(R"re(<h([1-3])[^>]*\bid\s*=\s*"([^"]+)"[^>]*>(.*?)</h\1>)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QList<Topic> topics;
    auto it = heading.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        QString title = m.captured(3);
        // Tags are stripped before entities are decoded, so an escaped "&lt;" in a title stays as
        // a visible "<" instead of being taken for markup.
        title.remove(tags);
        title.replace(QLatin1String("&amp;"), QLatin1String("&"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""));
        // `simplified()` collapses the line breaks and runs of spaces left by stripping.
        topics.append({title.simplified(), page + u'#' + m.captured(2)});
    }
    return topics;
}

// The key is trimmed for each topic. An empty or all-blank key is contained in every title, so
// every topic is kept, in the input order.
QList<Topic> filterTopics(const QList<Topic> &topics, const QString &key)
{
    QList<Topic> found;
    for (const Topic &t : topics)
        if (t.title.contains(key.trimmed(), Qt::CaseInsensitive))
            found << t;
    return found;
}

}  // namespace helptopics
