#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringMatcher>
#include <QStringView>

#include <optional>

/// The search of Find in Files over one text: plain or regular-expression
/// matches, with or without regard to case, whole words only, text outside
/// tags only. Matches never run over a line break.
namespace textsearch {

struct SearchOptions {
    QString what;
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false;       // a QRegularExpression pattern
    bool ignoreTags = false;  // only text outside tags, comments and broken tags
};

/// How the lines of a searched text are separated.
enum class LineBreak {
    CrLf,       // a file's text as the editor pane takes it (lines joined by CR LF)
    Paragraph,  // a pane's line text (one U+2029 per line break)
};

/// Why a pattern cannot be searched for; the text is the message shown.
constexpr const char *BadPatternPrefix = "The regular expression is not valid: ";
constexpr const char *BadPatternAt = " (at character %1)";
constexpr const char *EmptyPattern = "There is nothing to find.";

/// The search options made ready to search with. Copies share nothing that a
/// search changes, but a regular expression is best compiled once per thread
/// (compile() again from options()).
class Matcher
{
public:
    /// Nothing, with the message in \a error, for an empty text or a bad pattern.
    static std::optional<Matcher> compile(const SearchOptions &options, QString *error = nullptr);

    const SearchOptions &options() const { return m_options; }
    const QRegularExpression &regex() const { return m_regex; }
    /// Plain text: where the text is found at \a from or later; -1 when not.
    qsizetype indexIn(QStringView text, qsizetype from) const;

private:
    SearchOptions m_options;
    QRegularExpression m_regex;
    QStringMatcher m_plain;
    // Without regard to case, a character of the text that has no case (as
    // "=" in "class="), looked for first: the library's fastest search.
    qsizetype m_anchor = -1;
};

/// One match: where it is in the searched text, and its line.
struct Match {
    qsizetype offset = 0;     // index in the searched text
    qsizetype length = 0;
    int line = 1;             // 1-based
    qsizetype lineStart = 0;  // index of the line's first character
    qsizetype lineEnd = 0;    // index just after its last character (before the line break)

    qsizetype column() const { return offset - lineStart; }  // 0-based
};

/// Every match in \a text, ascending and not overlapping. An empty match
/// (a pattern such as "x*") is not a match.
QList<Match> findAll(QStringView text, const Matcher &matcher, LineBreak breaks);

/// One piece of text to put in place of a match.
struct Edit {
    qsizetype offset = 0;
    qsizetype length = 0;
    QString text;
};

/// The edits that replace every match of \a text by \a replacement. With a
/// regular expression "\0" to "\9" in the replacement stand for the whole
/// match and its captures; a plain replacement is taken as it is.
QList<Edit> replacements(QStringView text, const Matcher &matcher, LineBreak breaks, QStringView replacement);

/// \a text with \a edits (ascending, not overlapping) made.
QString applyEdits(QStringView text, const QList<Edit> &edits);

/// True for a character that belongs to a word (letters, digits, "_").
bool isWordCharacter(QChar c);

}  // namespace textsearch
