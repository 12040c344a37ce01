#pragma once

#include "pagecheck/markupchecker.h"
#include "pagecheck/markupsettings.h"
#include "pagecheck/problem.h"
#include "pagecheck/speller.h"

#include <QString>
#include <atomic>
#include <vector>

namespace pagecheck {

/// What to check: a page's text and where its file is.
struct CheckRequest {
    QString text;      // line breaks CR LF, LF, CR or U+2029
    QString filePath;  // the page's file (native separators); empty for an untitled page
    MarkupSettings markup;
    bool checkMarkup = true;
    bool checkLinks = true;
    bool checkSpelling = true;
};

/// Shared between a running check and the window that waits for it.
struct CheckProgress {
    std::atomic<bool> cancel{false};
    std::atomic<int> permille{0};  // how far the check has come, 0 to 1000
};

/// The markup checker and the dictionaries a check works with (either may be
/// null: that part is then not checked).
struct CheckServices {
    MarkupChecker *markup = nullptr;
    Dictionaries *dictionaries = nullptr;
};

struct CheckResult {
    std::vector<Problem> problems;  // sorted by place, with lines and columns
    Summary summary;
    bool cancelled = false;
    /// The dictionary the spelling was checked with (null when it was not): the one to ask for suggestions.
    std::shared_ptr<Speller> speller;
};

/// Checks the page: markup, then links, then spelling. Runs on any thread;
/// stops between steps (and within the long ones) once \a progress asks it to.
CheckResult checkPage(const CheckRequest &request, const CheckServices &services, CheckProgress *progress = nullptr);

/// The page as the markup checker reads it: UTF-8, the editor's line breaks as LF.
QByteArray markupInput(const QString &text);

}  // namespace pagecheck
