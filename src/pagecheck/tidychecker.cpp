#include "pagecheck/tidychecker.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <limits>
#include <optional>

namespace pagecheck {

namespace {
struct Collected {
    const MarkupSettings *settings = nullptr;
    std::vector<MarkupReport> reports;
};

/// Every option of the check. Tidy reads as a browser does and reports what it
/// finds, in the doctype's version (HTML5 without one); the diagnostics are as
/// the tidy command gives them, with nothing cut short and without its
/// dialogue. Its output is never used, so no option that shapes it matters.
void applyOptions(TidyDoc doc, const MarkupSettings &settings)
{
    tidyOptSetValue(doc, TidyInCharEncoding, "utf8");
    tidyOptSetInt(doc, TidyShowErrors, std::numeric_limits<int>::max());
    // A tab is one column: Tidy's columns are then the page's own characters.
    tidyOptSetInt(doc, TidyTabSize, 1);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowInfo, no);
    tidyOptSetBool(doc, TidyShowWarnings, settings.showWarnings ? yes : no);
    tidyOptSetInt(doc, TidyAccessibilityCheckLevel, ulong(settings.accessibilityLevel));
}

std::optional<Severity> severityOf(TidyReportLevel level)
{
    switch (level) {
    case TidyWarning:
    case TidyAccess:
        return Severity::Warning;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        return Severity::Error;
    default:
        return std::nullopt;  // information and Tidy's own dialogue
    }
}

Bool TIDY_CALL collect(TidyMessage message)
{
    auto *collected = static_cast<Collected *>(tidyGetAppData(tidyGetMessageDoc(message)));
    const std::optional<Severity> severity = severityOf(tidyGetMessageLevel(message));
    // The hidden kinds are left out here rather than by Tidy's own mute-reports
    // option, whose flag this version of the library does not always set.
    if (!severity)
        return no;
    const QString key = QString::fromLatin1(tidyGetMessageKey(message));
    if (collected->settings->hiddenReports.contains(key))
        return no;
    // The accessibility reports were asked for by their own setting.
    if (tidyGetMessageLevel(message) == TidyWarning && !collected->settings->showWarnings)
        return no;
    collected->reports.push_back({tidyGetMessageLine(message), tidyGetMessageColumn(message), *severity, key,
                                  QString::fromUtf8(tidyGetMessage(message))});
    return no;  // nothing goes to Tidy's own output
}
}  // namespace

std::vector<MarkupReport> TidyChecker::check(const QByteArray &utf8, const MarkupSettings &settings)
{
    const std::lock_guard lock(m_mutex);
    Collected collected;
    collected.settings = &settings;
    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &collected);
    tidySetMessageCallback(doc, collect);
    TidyBuffer errors;
    tidyBufInit(&errors);
    tidySetErrorBuffer(doc, &errors);
    applyOptions(doc, settings);
    // As the tidy command does: parse, clean up (which reports what it had to
    // move or drop) and the document diagnostics.
    TidyBuffer input;
    tidyBufInit(&input);
    tidyBufAttach(&input, reinterpret_cast<byte *>(const_cast<char *>(utf8.constData())), uint(utf8.size()));
    int status = tidyParseBuffer(doc, &input);
    if (status >= 0)
        status = tidyCleanAndRepair(doc);
    if (status >= 0)
        tidyRunDiagnostics(doc);
    tidyBufDetach(&input);
    tidyBufFree(&errors);
    tidyRelease(doc);
    return std::move(collected.reports);
}

}  // namespace pagecheck
