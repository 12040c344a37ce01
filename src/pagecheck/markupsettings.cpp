/*
 * Reads and writes the markup check's choices as three text values in the user store's "Check
 * Page" section. Values that are missing or malformed come back as the defaults, or as values
 * clamped into range.
 */
#include "pagecheck/markupsettings.h"

#include "platform/userstore.h"

#include <algorithm>

namespace pagecheck {

namespace {
constexpr const char *ShowWarningsKey = "Show Warnings";
constexpr const char *HiddenReportsKey = "Hidden Warnings";
constexpr const char *AccessibilityKey = "Accessibility Level";

QString section() { return QString::fromLatin1(MarkupSettings::Section); }
}  // namespace

MarkupSettings MarkupSettings::load(const UserStore &store)
{
    MarkupSettings s;
    // A missing value reads as "1", and any value other than "0" turns warnings on.
    s.showWarnings = store.value(section(), QLatin1String(ShowWarningsKey), QStringLiteral("1")) != u"0";
    // Comma-separated keys are trimmed and blanks are dropped, so " A, ,B" gives "A" and "B".
    for (const QString &key : store.value(section(), QLatin1String(HiddenReportsKey)).split(u',', Qt::SkipEmptyParts))
        if (const QString k = key.trimmed(); !k.isEmpty())
            s.hiddenReports << k;
    bool ok = false;
    // A value that is not a number reads as 0, and a number out of range is clamped: "7" gives 3
    // and "-2" gives 0.
    const int level = store.value(section(), QLatin1String(AccessibilityKey), QStringLiteral("0")).toInt(&ok);
    s.accessibilityLevel = ok ? std::clamp(level, 0, MaxAccessibilityLevel) : 0;
    return s;
}

void MarkupSettings::save(UserStore &store) const
{
    store.setValue(section(), QLatin1String(ShowWarningsKey), showWarnings ? QStringLiteral("1") : QStringLiteral("0"));
    store.setValue(section(), QLatin1String(HiddenReportsKey), hiddenReports.join(u','));
    store.setValue(section(), QLatin1String(AccessibilityKey), QString::number(accessibilityLevel));
}

}  // namespace pagecheck
