/*
 * Converts between the urls.dat text and a UrlList, and between entries and the one-line forms
 * that the manager and chooser lists show. The file holds the highest index on its first data
 * line, then a URL line and a description line for each entry. read tolerates short files and
 * reports this through complete. write always emits every pair. importLinks scans HTML one
 * character at a time, with a small state machine.
 */
#include "dialogs/urllist.h"

#include "storage/documentfile.h"
#include "storage/settings.h"

namespace urllist {

namespace {
constexpr char ManagerOpen[] = " ( ";
constexpr char ManagerClose[] = " )";
constexpr char ChooserOpen[] = " - ( ";
constexpr char LineBreak[] = "\r\n";
}  // namespace

UrlList read(const QString &text, bool *complete)
{
    const QStringList lines = documentfile::dataLines(text);
    UrlList list;
    bool ok = false;
    const int highest = lines.value(0).trimmed().toInt(&ok);
    // A count that is not a number or is out of range yields the default list (highest 0, one
    // empty entry).
    if (!ok || highest < 0 || highest >= UrlList::MaxEntries) {
        if (complete)
            *complete = false;
        return list;
    }
    list.highest = highest;
    list.entries.resize(highest + 1);
    const qsizetype valueLines = lines.size() - 1;
    for (int i = 0; i <= highest; ++i) {
        if (2 * i + 1 <= valueLines)
            list.entries[i].url = lines[2 * i + 1];
        if (2 * i + 2 <= valueLines)
            list.entries[i].description = lines[2 * i + 2];
    }
    if (complete)
        *complete = valueLines >= 2 * (highest + 1);
    return list;
}

QString write(const UrlList &list)
{
    QString out = settingsfile::printNumber(list.highest) + QLatin1String(LineBreak);
    for (int i = 0; i <= list.highest; ++i) {
        // value() gives an empty entry past the end of entries, so exactly 2*(highest+1) lines
        // follow the count.
        const UrlEntry e = list.entries.value(i);
        out += e.url + QLatin1String(LineBreak) + e.description + QLatin1String(LineBreak);
    }
    return out;
}

QString managerLine(const UrlEntry &entry)
{
    return entry.url + QLatin1String(ManagerOpen) + entry.description + QLatin1String(ManagerClose);
}

QString chooserLine(const UrlEntry &entry)
{
    return entry.description + QLatin1String(ChooserOpen) + entry.url + QLatin1String(ManagerClose);
}

UrlEntry parseManagerLine(const QString &line)
{
    const qsizetype open = line.indexOf(QLatin1String(" ("));
    // A line without " (" is taken whole as the URL, with an empty description.
    if (open < 0)
        return {line, {}};
    QString rest = line.mid(open + 2);
    if (rest.startsWith(u' '))
        rest.remove(0, 1);
    const qsizetype close = rest.indexOf(QLatin1String(ManagerClose));
    return {line.left(open), close < 0 ? rest : rest.left(close)};
}

UrlList fromManagerLines(const UrlList &old, const QStringList &lines)
{
    UrlList list;
    // The highest index never shrinks. For example, old highest 5 and 3 lines give highest 5 with
    // entries 3 to 5 left empty, that is, freed.
    list.highest = std::max(old.highest, int(lines.size()) - 1);
    list.entries = QVector<UrlEntry>(list.highest + 1);
    for (qsizetype i = 0; i < lines.size(); ++i)
        list.entries[i] = parseManagerLine(lines[i]);
    return list;
}

QList<UrlEntry> importLinks(const QString &html)
{
    QList<UrlEntry> links;
    QString url;
    QString text;
    qsizetype runStart = 0;
    bool insideUrl = false;
    // A line break inside a link would split the entry over two lines of the file.
    auto oneLine = [](QString t) {
        t.replace(QLatin1String("\r\n"), QLatin1String(" "));
        t.replace(u'\r', u' ').replace(u'\n', u' ');
        return t;
    };
    auto flush = [&] {
        if (!url.isEmpty())
            links.append({oneLine(url), oneLine(text)});
        url.clear();
        text.clear();
    };
    // When insideUrl is set, characters are collected until the closing quote. Otherwise runStart
    // follows the last '>', so a later "</A>" takes the text since that '>' as the link text. For
    // <A HREF="x.htm"><B>Go</B></A>, the text is "Go</B>"? No: the last '>' before "</A>" is the
    // one closing </B>, so the text is empty.
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (insideUrl) {
            if (c == u'"')
                insideUrl = false;
            else
                url += c;
            continue;
        }
        if (c == u'>')
            runStart = i + 1;
        if (c == u'<' && QStringView(html).mid(i, 4).compare(QLatin1String("</A>"), Qt::CaseInsensitive) == 0)
            text = html.mid(runStart, i - runStart);
        if ((c == u'H' || c == u'h')
            && QStringView(html).mid(i, 6).compare(QLatin1String("HREF=\""), Qt::CaseInsensitive) == 0) {
            // The previous link is stored before a new URL starts. A link with no "</A>" since it
            // began gets an empty text.
            flush();
            // Together with the loop's ++i, this lands on the first character after the opening
            // quote.
            i += 5;
            insideUrl = true;
        }
    }
    flush();
    return links;
}

}  // namespace urllist
