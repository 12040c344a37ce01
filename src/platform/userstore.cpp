#include "platform/userstore.h"

#include <QCollator>
#include <QSettings>
#include <algorithm>

namespace {
QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, UserStore::Application,
                     UserStore::Application);
}
}  // namespace

QString UserStore::value(const QString &section, const QString &key, const QString &fallback) const
{
    QSettings s = store();
    return s.value(section + '/' + key, fallback).toString();
}

void UserStore::setValue(const QString &section, const QString &key, const QString &value)
{
    QSettings s = store();
    s.setValue(section + '/' + key, value);
    s.sync();
}

QStringList UserStore::sectionValues(const QString &section) const
{
    QSettings s = store();
    s.beginGroup(section);
    QStringList keys = s.childKeys();
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(keys.begin(), keys.end(), numeric);
    QStringList values;
    for (const QString &k : keys)
        values << s.value(k).toString();
    return values;
}
