// The file dialogs' filters: a "description|patterns|..." filter as the
// dialog's name filters, and the text import's filter around a default
// extension. The dialog takes a name filter's patterns from its last
// parenthesised group, blank-separated, and shows what stands before it: the
// description as written when it names its patterns, else the description
// and its patterns. Both must read back from there.
#include "htmltools/importfilters.h"
#include "platform/filefilters.h"
#include "fuzzinput.h"

#include <QRegularExpression>

namespace {

/// The description and the patterns a dialog reads from \a nameFilter, when
/// its patterns hold no parenthesis.
struct ReadBack {
    QString description;
    QStringList patterns;
};

ReadBack readBack(const QString &nameFilter)
{
    FUZZ_CHECK(nameFilter.endsWith(u')'));
    const qsizetype open = nameFilter.lastIndexOf(u'(');
    FUZZ_CHECK(open >= 1 && nameFilter.at(open - 1) == u' ');
    return {nameFilter.left(open - 1),
            nameFilter.sliced(open + 1).chopped(1).split(u' ', Qt::SkipEmptyParts)};
}

/// The patterns of one pipe-filter entry, as the dialog should see them.
QStringList patternsOf(const QString &patterns)
{
    static const QRegularExpression separators(QStringLiteral("[;, ]"));
    QStringList out = patterns.split(separators, Qt::SkipEmptyParts);
    for (QString &p : out)
        if (p == QLatin1String("*.*"))
            p = QStringLiteral("*");
    return out;
}

/// What the dialog shows for \a description with \a patterns.
QString shownDescription(const QString &description, const QString &patterns)
{
    const QString d = description.trimmed();
    return d.endsWith(u')') && d.contains(u'(') ? d : d + QStringLiteral(" (") + patterns + u')';
}

/// Each description followed by patterns has its name filter, in order; a
/// description left without patterns at the end has none.
void checkFilters(const QString &filter, const QStringList &filters)
{
    const QStringList parts = filter.split(u'|');
    FUZZ_CHECK(filters.size() == parts.size() / 2);
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString &patterns = parts[2 * i + 1];
        if (patterns.contains(u'(') || patterns.contains(u')'))
            continue;
        const ReadBack r = readBack(filters[i]);
        FUZZ_CHECK(r.description == shownDescription(parts[2 * i], patterns));
        FUZZ_CHECK(r.patterns == patternsOf(patterns));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzinput::Input in(data, size);
    const bool asExtension = in.takeFlag();
    const QString text = in.restAsText();
    if (!asExtension) {
        checkFilters(text, filefilters::nameFilters(text));
        return 0;
    }
    const QString filter = importfiles::textFilter(text);
    const QStringList filters = filefilters::nameFilters(filter);
    checkFilters(filter, filters);
    // The extension changes the second entry only (a "|" in it would start a
    // new entry).
    if (!text.contains(u'|')) {
        const QStringList usual = filefilters::nameFilters(importfiles::textFilter(QStringLiteral("*.htm")));
        FUZZ_CHECK(filters.size() == usual.size());
        for (qsizetype i = 0; i < filters.size(); ++i)
            FUZZ_CHECK(i == 1 || filters[i] == usual[i]);
        FUZZ_CHECK(filters[1].startsWith(QStringLiteral("Default (") + text + QStringLiteral(") (")));
    }
    return 0;
}
