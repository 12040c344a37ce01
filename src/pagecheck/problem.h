#pragma once

#include <QString>
#include <vector>

/// The page check: markup problems from HTML Tidy, broken local links and
/// anchors, and the words of the page's text that the dictionary does not know.
namespace pagecheck {

enum class Severity { Error, Warning, Note };

/// What a problem is about; the summary counts the first three.
enum class Kind {
    Markup,      // HTML Tidy's errors and warnings
    BrokenLink,  // a local file or an anchor that is not there
    Spelling,    // a word the dictionary does not know
    Note,        // what was not checked: remote links, links of an untitled page, a missing dictionary
};

/// One row of the check's result.
struct Problem {
    Severity severity = Severity::Note;
    Kind kind = Kind::Note;
    qsizetype offset = 0;  // index in the checked text
    qsizetype length = 0;  // of the text it is about, 0 for a place only
    int line = 1;          // 1-based
    int column = 1;        // 1-based, in characters (a tab is one, so is a character outside the BMP)
    QString message;
    /// Markup: the report's key (MISSING_ENDTAG_FOR); spelling: the word; links: the value as written.
    QString key;
    int count = 1;  // spelling and remote links: how many times in the page
};

/// How often a word or a remote link is in the page, after its message when more than once.
constexpr const char *TimesText = " (%1 times)";
QString withCount(const QString &message, int count);

/// Each problem of a kind counted.
struct Summary {
    int errors = 0;
    int warnings = 0;
    int brokenLinks = 0;
    int words = 0;

    bool operator==(const Summary &) const = default;
};

Summary summarise(const std::vector<Problem> &problems);

/// "3 errors, 12 warnings, 2 broken links, 5 words".
QString summaryText(const Summary &summary);

/// A batch run fails when the page has a markup error or a broken link.
inline bool failsRun(const Summary &summary) { return summary.errors > 0 || summary.brokenLinks > 0; }

/// "error", "warning" or "note".
const char *severityName(Severity severity);

/// The line compilers print, which other editors and CI read:
/// "FILE:LINE:COLUMN: severity: message".
QString compilerLine(const QString &file, const Problem &problem);

/// Sorts by place in the text; problems at one place keep their order.
void sortByPlace(std::vector<Problem> &problems);

}  // namespace pagecheck
