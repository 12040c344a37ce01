#pragma once

#include <QString>
#include <QStringView>

/// The insertion rules' pure text functions.
namespace tagcase {

/// The tag scanner the tag case rules share (NormaliseTagCase, which keeps
/// comments out of it, and the whole-document case transform): calls \a caseRun(from, to) for each run of
/// \a text whose case they change, in order. That is the text inside tags
/// except double-quoted values. A "<" starts a tag, even inside quotes; a ">"
/// ends it, even inside quotes. The "<", ">" and quote marks themselves may
/// fall in or out of a run (they have no case).
template <typename CaseRun>
void forEachCaseRun(QStringView text, CaseRun &&caseRun)
{
    const char16_t *s = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // Outside a tag nothing changes: jump to the next "<".
        const qsizetype open = text.indexOf(u'<', i);
        if (open < 0)
            return;
        i = open + 1;
        qsizetype runStart = i;
        bool inQuote = false;
        for (;; ++i) {
            if (i == n) {
                if (!inQuote && runStart < n)
                    caseRun(runStart, n);
                return;
            }
            const char16_t c = s[i];
            if (c == u'>') {
                if (!inQuote && runStart < i)
                    caseRun(runStart, i);
                ++i;
                break;
            }
            if (inQuote) {
                if (c == u'"' || c == u'<') {
                    inQuote = false;
                    runStart = i + 1;
                }
            } else if (c == u'"') {
                if (runStart < i)
                    caseRun(runStart, i);
                inQuote = true;
            }
        }
    }
}

/// Brings the text inside tags to upper (or lower) case; text between tags,
/// quoted attribute values and comments (from "<!--" to the next "-->", or to
/// the end when none follows) keep their case. A ">" ends the tag state even
/// inside quotes.
QString normalise(const QString &text, bool uppercase);

/// The centre substitution: "<CENTER>"/"</CENTER>" become "<P ALIGN=CENTER>"/"</P>"
/// when \a centerWithParagraph is on. Returns true when it substituted.
bool substituteCentre(QString &open, QString &close, bool centerWithParagraph);

}  // namespace tagcase
