#pragma once

#include "pagecheck/markupsettings.h"
#include "pagecheck/problem.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace pagecheck {

/// One report of the markup checker, at the line and column it names.
struct MarkupReport {
    int line = 0;    // 1-based; 0 for the page as a whole
    int column = 0;  // 1-based characters; 0 for the line as a whole
    Severity severity = Severity::Warning;
    QString key;     // what kind of report ("MISSING_ENDTAG_FOR")
    QString text;    // the message
};

/// The markup check behind the page check: reads a page and reports its
/// errors and warnings, in the version its doctype declares (HTML5 without
/// one). It only reads: the page is never changed.
class MarkupChecker
{
public:
    virtual ~MarkupChecker() = default;
    /// The reports for \a utf8 (lines ending in LF, CR LF or CR), in the order
    /// the checker made them, without the ones \a settings hides.
    virtual std::vector<MarkupReport> check(const QByteArray &utf8, const MarkupSettings &settings) = 0;
};

}  // namespace pagecheck
