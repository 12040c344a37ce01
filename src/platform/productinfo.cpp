/*
 * Formats version texts such as 'Beta 2.1 r0' from the build's dotted version; missing or
 * non-numeric parts count as 0.
 */
#include "platform/productinfo.h"

#include <QStringList>

namespace productinfo {

QString versionText(int major, int minor, int revision)
{
    return QStringLiteral("Beta %1.%2 r%3").arg(major).arg(minor).arg(revision);
}

QString currentVersionText()
{
    const QStringList parts = QStringLiteral(VORNIC_VERSION).split(u'.');
    auto part = [&](int i) { return i < parts.size() ? parts[i].toInt() : 0; };
    return versionText(part(0), part(1), part(2));
}

}  // namespace productinfo
