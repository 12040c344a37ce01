#include "platform/userstore.h"

#include <QCollator>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <memory>

namespace {
/// The store's file, or null when something other than a regular file stands
/// in its place (or in its lock file's): QSettings would open it and wait for
/// ever on a FIFO, so the store is then left alone for this call.
std::unique_ptr<QSettings> store()
{
#ifdef Q_OS_LINUX
    // The file QSettings' native user scope uses here, without the system-wide
    // fallbacks (nothing of this program is stored there).
    const QString app = QString::fromLatin1(UserStore::Application);
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + app + u'/'
                       + app + QStringLiteral(".conf");
    for (const QString &file : {path, path + QStringLiteral(".lock")}) {
        const QFileInfo info(file);
        if ((info.exists() || info.isSymLink()) && !info.isFile())
            return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, UserStore::Application,
                                       UserStore::Application);
#endif
}
}  // namespace

QString UserStore::value(const QString &section, const QString &key, const QString &fallback) const
{
    const auto s = store();
    return s ? s->value(section + '/' + key, fallback).toString() : fallback;
}

void UserStore::setValue(const QString &section, const QString &key, const QString &value)
{
    if (const auto s = store()) {
        s->setValue(section + '/' + key, value);
        s->sync();
    }
}

QStringList UserStore::sectionValues(const QString &section) const
{
    const auto s = store();
    if (!s)
        return {};
    s->beginGroup(section);
    QStringList keys = s->childKeys();
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(keys.begin(), keys.end(), numeric);
    QStringList values;
    for (const QString &k : keys)
        values << s->value(k).toString();
    return values;
}
