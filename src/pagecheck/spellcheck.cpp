/*
 * Finds the words of an HTML page and flags the ones the dictionary does not know. A scan of the
 * markup feeds a visitor with text runs and with the values of alt and title attributes. Each run
 * is decoded when it holds character references and then split into words whose offsets point back
 * into the raw page. checkSpelling picks a speller from the html element's language, falling back
 * to English. It asks the speller once per distinct word and keeps each unknown word as one
 * problem, at its first place, with a count of how often it appears.
 */
#include "pagecheck/spellcheck.h"

#include "pagecheck/htmlentities.h"
#include "pagecheck/htmlscan.h"

#include <QHash>

namespace pagecheck {

namespace {
// Both the ASCII apostrophe and U+2019 can join the letters of a word.
bool isApostrophe(char32_t c) { return c == u'\'' || c == 0x2019; }

/// The code point at \a i and how many UTF-16 units it takes.
char32_t codePointAt(QStringView s, qsizetype i, int *units)
{
    const QChar c = s[i];
    // A high surrogate not followed by a low one is taken as a single unit on its own, so the loop
    // still advances.
    if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, s[i + 1]);
    }
    *units = 1;
    return c.unicode();
}

// The underscore is a word part, so a run like foo_bar stays whole and is then dropped as no word.
bool isWordPart(char32_t c) { return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == u'_'; }

/// The words of one piece of text: \a decoded with \a sources (null: the
/// identity) mapping each of its characters into the text from \a base on.
void wordsOf(QStringView decoded, const std::vector<qsizetype> *sources, qsizetype base, qsizetype rawLength,
             const std::function<void(const PageWord &)> &found)
{
    const qsizetype n = decoded.size();
    // Maps an index in the decoded text to an offset in the page: through sources when decoding
    // changed the text, otherwise unchanged. The end index maps to the end of the raw piece, e.g.
    // "caf&eacute;" at base 100 has decoded end 4, which maps to 100 + 11 = 111.
    auto source = [&](qsizetype i) { return base + (i >= n ? rawLength : (sources ? (*sources)[size_t(i)] : i)); };
    qsizetype i = 0;
    while (i < n) {
        int units = 1;
        char32_t c = codePointAt(decoded, i, &units);
        if (!isWordPart(c)) {
            i += units;
            continue;
        }
        const qsizetype start = i;
        // Set when the run holds an underscore, a digit or a numeric letter; such a run is skipped
        // whole, so "mp3" or "x_1" never reaches the dictionary.
        bool noWord = false;
        while (i < n) {
            c = codePointAt(decoded, i, &units);
            if (isWordPart(c)) {
                noWord = noWord || c == u'_' || QChar::isDigit(c) || QChar::category(c) == QChar::Number_Letter
                         || QChar::category(c) == QChar::Number_Other;
                i += units;
                continue;
            }
            // An apostrophe between letters belongs to the word ("don't").
            int nextUnits = 1;
            // A letter must follow, so "dogs'" ends before its apostrophe, while the apostrophe in
            // "don't" stays in the word.
            if (isApostrophe(c) && i + 1 < n && QChar::isLetter(codePointAt(decoded, i + 1, &nextUnits))) {
                i += units;
                continue;
            }
            break;
        }
        if (!noWord) {
            const qsizetype from = source(start);
            found({decoded.mid(start, i - start).toString(), from, source(i) - from});
        }
    }
}

class WordVisitor : public HtmlVisitor
{
public:
    WordVisitor(QStringView text, const std::function<void(const PageWord &)> &found) : m_text(text), m_found(found) {}

    void text(qsizetype from, qsizetype to) override { piece(from, to); }

    void tag(const Tag &tag) override
    {
        // End tags are skipped, so only a start tag's alt and title values are read; names match
        // regardless of case.
        if (tag.end)
            return;
        for (const Attribute &a : tag.attributes)
            if (a.valueStart >= 0
                && (a.name.compare(u"alt", Qt::CaseInsensitive) == 0 || a.name.compare(u"title", Qt::CaseInsensitive) == 0))
                piece(a.valueStart, a.valueStart + a.value.size());
    }

private:
    void piece(qsizetype from, qsizetype to)
    {
        const QStringView raw = m_text.mid(from, to - from);
        // Without '&' there is nothing to decode, and offsets map one to one.
        if (!raw.contains(u'&')) {
            wordsOf(raw, nullptr, from, raw.size(), m_found);
            return;
        }
        // m_sources is a member, so a single buffer serves every piece that needs decoding.
        const QString decoded = decodeReferences(raw, &m_sources);
        wordsOf(decoded, &m_sources, from, raw.size(), m_found);
    }

    QStringView m_text;
    // A reference: the callback must outlive the visitor, as it does within forEachWord.
    const std::function<void(const PageWord &)> &m_found;
    std::vector<qsizetype> m_sources;
};

class LanguageVisitor : public HtmlVisitor
{
public:
    void tag(const Tag &tag) override
    {
        // Only the first html start tag counts, and lang is preferred over xml:lang.
        if (done || tag.end || !tag.is(u"html"))
            return;
        done = true;
        const Attribute *a = tag.attribute(u"lang");
        if (!a)
            a = tag.attribute(u"xml:lang");
        if (a)
            language = decodeReferences(a->value).trimmed();
    }
    bool done = false;
    QString language;
};
}  // namespace

QString pageLanguage(QStringView text)
{
    // The HTML tag comes first in a page: the scan need not go far.
    const qsizetype html = text.indexOf(u"<html", 0, Qt::CaseInsensitive);
    if (html < 0)
        return {};
    const qsizetype close = text.indexOf(u'>', html);
    LanguageVisitor visitor;
    // Only the html tag itself is scanned, or the rest of the text when its '>' is missing.
    scanHtml(text.mid(html, close < 0 ? -1 : close + 1 - html), visitor);
    return visitor.language;
}

void forEachWord(QStringView text, const std::function<void(const PageWord &)> &found, const std::atomic<bool> *cancel)
{
    WordVisitor visitor(text, found);
    scanHtml(text, visitor, cancel);
}

std::vector<Problem> checkSpelling(QStringView text, Dictionaries &dictionaries, const std::atomic<bool> *cancel,
                                   std::shared_ptr<Speller> *used)
{
    std::vector<Problem> problems;
    const QString language = pageLanguage(text);
    // A page without a language goes straight to English with no note.
    std::shared_ptr<Speller> speller = language.isEmpty() ? nullptr : dictionaries.forLanguage(language);
    if (!speller) {
        speller = dictionaries.english();
        Problem note;
        // Without English there is a note and nothing else. A language with no dictionary of its
        // own adds a note naming it, and the check goes on in English.
        if (!speller)
            note.message = QString::fromLatin1(NoEnglishText);
        else if (!language.isEmpty())
            note.message = QString::fromLatin1(NoDictionaryText).arg(language);
        if (!note.message.isEmpty())
            problems.push_back(note);
        if (!speller)
            return problems;
    }
    // Receives the speller actually used, which is English when it stood in for the page's
    // language.
    if (used)
        *used = speller;
    // Each word asked once; the unknown ones keep their first place and count.
    QHash<QString, qsizetype> seen;  // -1: known; else its index in problems
    forEachWord(text, [&](const PageWord &w) {
        auto it = seen.find(w.word);
        if (it == seen.end()) {
            qsizetype index = -1;
            if (!speller->knows(w.word)) {
                Problem p;
                p.severity = Severity::Warning;
                p.kind = Kind::Spelling;
                p.offset = w.offset;
                p.length = w.length;
                p.key = w.word;
                // Starts at 0 because the increment below also counts the first sighting.
                p.count = 0;
                index = qsizetype(problems.size());
                problems.push_back(p);
            }
            // Known words are stored as -1, so the speller is never asked about them again.
            it = seen.insert(w.word, index);
        }
        if (it.value() >= 0)
            ++problems[size_t(it.value())].count;
    }, cancel);
    // Messages are built after the scan, when the counts are final; the language note is skipped
    // by the kind test.
    for (Problem &p : problems)
        if (p.kind == Kind::Spelling)
            p.message = withCount(QString::fromLatin1(UnknownWordText).arg(p.key), p.count);
    return problems;
}

}  // namespace pagecheck
