/*
 * Turns a check's problems into counts and text: summarise tallies them by kind, summaryText
 * spells the tallies out, compilerLine formats one problem for other tools, and sortByPlace orders
 * rows by offset.
 */
#include "pagecheck/problem.h"

#include <algorithm>

namespace pagecheck {

namespace {
// The singular is used only when n is exactly 1, so 0 reads "0 errors" and 1 reads "1 error".
QString counted(int n, const char *one, const char *many)
{
    return QString::number(n) + u' ' + QLatin1String(n == 1 ? one : many);
}
}  // namespace

QString withCount(const QString &message, int count)
{
    // The count is appended only above 1: a word seen 3 times gets " (3 times)", while a single
    // one keeps its message unchanged.
    return count > 1 ? message + QString::fromLatin1(TimesText).arg(count) : message;
}

Summary summarise(const std::vector<Problem> &problems)
{
    Summary s;
    for (const Problem &p : problems) {
        switch (p.kind) {
        case Kind::Markup:
            // Only Error picks the errors count, so a markup problem of any other severity counts
            // as a warning.
            ++(p.severity == Severity::Error ? s.errors : s.warnings);
            break;
        case Kind::BrokenLink:
            ++s.brokenLinks;
            break;
        case Kind::Spelling:
            ++s.words;
            break;
        // Notes are left out of every count.
        case Kind::Note:
            break;
        }
    }
    return s;
}

QString summaryText(const Summary &summary)
{
    return counted(summary.errors, "error", "errors") + QStringLiteral(", ")
         + counted(summary.warnings, "warning", "warnings") + QStringLiteral(", ")
         + counted(summary.brokenLinks, "broken link", "broken links") + QStringLiteral(", ")
         + counted(summary.words, "word", "words");
}

const char *severityName(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Note:
        break;
    }
    // Note, and any value outside the three, fall through to "note".
    return "note";
}

QString compilerLine(const QString &file, const Problem &problem)
{
    return file + u':' + QString::number(problem.line) + u':' + QString::number(problem.column) + QStringLiteral(": ")
         + QLatin1String(severityName(problem.severity)) + QStringLiteral(": ") + problem.message;
}

void sortByPlace(std::vector<Problem> &problems)
{
    // A stable sort, so two problems at the same offset keep the order they came in.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem &a, const Problem &b) { return a.offset < b.offset; });
}

}  // namespace pagecheck
