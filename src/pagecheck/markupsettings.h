#pragma once

#include <QString>
#include <QStringList>

class UserStore;

namespace pagecheck {

/// What the markup check reports, as the user chose it on the Options page.
/// Kept in the per-user store (section "Check Page"), never in setupinfo.ini.
struct MarkupSettings {
    static constexpr const char *Section = "Check Page";
    static constexpr int MaxAccessibilityLevel = 3;

    bool showWarnings = true;
    /// The keys of the reports not shown ("PROPRIETARY_ATTRIBUTE").
    QStringList hiddenReports;
    /// 0: no accessibility checks; 1 to 3: the checks of that priority and above.
    int accessibilityLevel = 0;

    bool operator==(const MarkupSettings &) const = default;

    static MarkupSettings load(const UserStore &store);
    void save(UserStore &store) const;
};

}  // namespace pagecheck
