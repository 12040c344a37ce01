/*
 * Runs one page check: the markup checker first, then links, then spelling, all adding to one list
 * of problems. Offsets are computed against the page text as given, and lines and columns are
 * filled in only at the end, after sorting. Progress is stored in thousandths after each step. A
 * cancel seen after any step discards every problem found, so a cancelled result is never partial.
 * Cancel is looked at before the markup check and after it, not during it.
 */
#include "pagecheck/pagecheck.h"

#include "pagecheck/linkcheck.h"
#include "pagecheck/spellcheck.h"
#include "pagecheck/textplaces.h"

#include <iterator>

namespace pagecheck {

namespace {
// How far the check has come after each step, in thousandths: Tidy takes the most.
constexpr int AfterMarkup = 700;
constexpr int AfterLinks = 850;
constexpr int Done = 1000;

// With no progress object, a check can never be cancelled.
bool cancelled(const CheckProgress *progress)
{
    return progress && progress->cancel.load(std::memory_order_relaxed);
}

void reach(CheckProgress *progress, int permille)
{
    if (progress)
        progress->permille.store(permille, std::memory_order_relaxed);
}

void append(std::vector<Problem> &to, std::vector<Problem> &&from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}
}  // namespace

// The text is copied only if it holds a U+2029. Every other line break reaches the markup checker
// unchanged.
QByteArray markupInput(const QString &text)
{
    if (!text.contains(QChar::ParagraphSeparator))
        return text.toUtf8();
    QString lf = text;
    lf.replace(QChar::ParagraphSeparator, u'\n');
    return lf.toUtf8();
}

CheckResult checkPage(const CheckRequest &request, const CheckServices &services, CheckProgress *progress)
{
    CheckResult result;
    if (cancelled(progress)) {
        result.cancelled = true;
        return result;
    }
    const std::atomic<bool> *cancel = progress ? &progress->cancel : nullptr;
    // Built once from the original text, so markup lines and columns become offsets here, and
    // every problem's offset becomes a line and column at the end.
    const TextPlaces places(request.text);
    std::vector<Problem> &problems = result.problems;
    if (request.checkMarkup && services.markup) {
        for (const MarkupReport &r : services.markup->check(markupInput(request.text), request.markup)) {
            Problem p;
            p.severity = r.severity;
            p.kind = Kind::Markup;
            p.offset = places.offsetOf(r.line, r.column);
            p.key = r.key;
            p.message = r.text;
            problems.push_back(p);
        }
    }
    reach(progress, AfterMarkup);
    if (request.checkLinks && !cancelled(progress))
        append(problems, checkLinks(request.text, request.filePath, cancel));
    reach(progress, AfterLinks);
    if (request.checkSpelling && services.dictionaries && !cancelled(progress))
        append(problems, checkSpelling(request.text, *services.dictionaries, cancel, &result.speller));
    // Set during any step, a cancel throws away everything found so far and leaves the progress
    // where it was.
    if (cancelled(progress)) {
        problems.clear();
        result.cancelled = true;
        return result;
    }
    // Problems are sorted by offset first, then each gets its line and column from that offset,
    // whichever step made it.
    sortByPlace(problems);
    for (Problem &p : problems) {
        const TextPlaces::Place place = places.placeOf(p.offset);
        p.line = place.line;
        p.column = place.column;
    }
    result.summary = summarise(problems);
    reach(progress, Done);
    return result;
}

}  // namespace pagecheck
