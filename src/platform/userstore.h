#pragma once

#include <QString>
#include <QStringList>

/// The per-user key/value store that stands in for the registry values of the
/// application "DUVIZOR" (sections and keys keep their names).
class UserStore
{
public:
    static constexpr const char *Application = "DUVIZOR";

    QString value(const QString &section, const QString &key, const QString &fallback = {}) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    /// Every value of a section, in the numeric order of its keys.
    QStringList sectionValues(const QString &section) const;
};
