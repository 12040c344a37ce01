/*
 * Holds the shared expectations for page-check tests on the problems page: where the page and its
 * site folder live, the rows a check of it should report in that order, the matching summary line,
 * and a builder for lines of exactly 10,000 characters. Each row is a position, a severity and a
 * message, and a message seen more than once ends in a count such as "(2 times)". Tests turn the
 * rows into other output forms, such as compiler lines, by splitting each row at its first blank.
 */
#pragma once

// The page with known problems (fixtures/pagecheck/site/problems.html) and
// what the check finds in it: one row a problem, "LINE:COLUMN severity: message".

#include <QString>
#include <QStringList>

namespace problemsfixture {

inline QString site() { return QStringLiteral(VORNIC_FIXTURES "/pagecheck/site"); }
inline QString page() { return site() + QStringLiteral("/problems.html"); }

inline const QStringList &rows()
{
    // A function-local static is built on the first call and kept after that, so every caller gets
    // the same list by reference.
    static const QStringList expected = {
        QStringLiteral("7:9 warning: missing </b> before <p>"),
        QStringLiteral("8:1 warning: <p> proprietary attribute \"colour\""),
        QStringLiteral("8:27 warning: inserting implicit <b>"),
        QStringLiteral("8:30 warning: unknown word \"recieve\" (2 times)"),
        QStringLiteral("9:1 warning: inserting implicit <b>"),
        QStringLiteral("9:1 warning: missing </b> before <p>"),
        QStringLiteral("9:11 error: broken link \"img/missing.png\": no such file"),
        QStringLiteral("10:10 error: broken link \"#nowhere\": no anchor \"nowhere\""),
        QStringLiteral("10:77 error: broken link \"other.html#absent\": no anchor \"absent\""),
        QStringLiteral("11:20 note: remote link \"http://example.com/\" not checked (2 times)"),
        QStringLiteral("12:4 warning: inserting implicit <b>"),
        QStringLiteral("12:4 warning: unknown word \"Café\""),
        QStringLiteral("12:16 error: <unknown> is not recognized!"),
        QStringLiteral("12:16 warning: discarding unexpected <unknown>"),
        QStringLiteral("12:28 warning: discarding unexpected </unknown>"),
    };
    return expected;
}

/// A line of 10,000 characters: a paragraph of known words, then \a tail.
inline QString longLine(const QString &tail)
{
    QString line = QStringLiteral("<p>");
    // Adds 5-character words while one more word still leaves room for the tail within 10,000
    // characters, then fills the gap with spaces. For a 4-character tail, the loop stops at 3 +
    // 5·1998 = 9993, since 9998 + 4 would pass 10,000. That leaves 10000 − 4 − 9993 = 3 blanks.
    while (line.size() + 5 + tail.size() <= 10000)
        line += QStringLiteral("text ");
    return line + QString(10000 - tail.size() - line.size(), u' ') + tail;
}

// Broken links and unknown words are counted apart from the rest. Of the four error rows, three
// are broken links, which leaves 1 error. The two unknown-word rows give the 2 words, and the
// other eight warning rows make 8 warnings.
inline QString summary() { return QStringLiteral("1 error, 8 warnings, 3 broken links, 2 words"); }

}  // namespace problemsfixture
