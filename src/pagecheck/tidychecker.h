#pragma once

#include "pagecheck/markupchecker.h"

#include <memory>
#include <mutex>

namespace pagecheck {

/// The markup check by HTML Tidy's library. Every Tidy option the program
/// sets is set in this file's applyOptions (and nowhere else).
class TidyChecker : public MarkupChecker
{
public:
    std::vector<MarkupReport> check(const QByteArray &utf8, const MarkupSettings &settings) override;

private:
    // One page at a time: the library keeps a little state of its own between documents.
    std::mutex m_mutex;
};

}  // namespace pagecheck
