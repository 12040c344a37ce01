#include "palettes/toolbaricons.h"

// The resource initialiser must be named at global scope; the core library is
// static, so its resources are registered on first use.
static void initIconResources() { Q_INIT_RESOURCE(icons); }

namespace toolbaricons {

void ensureLoaded()
{
    static const bool loaded = [] {
        initIconResources();
        return true;
    }();
    Q_UNUSED(loaded);
}

QIcon buttonIcon(const QString &ownName, const QString &themeName)
{
    ensureLoaded();
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    if (ownName.isEmpty())
        return {};
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(ownName));
}

QIcon customIcon(int index)
{
    ensureLoaded();
    if (index < 0 || index >= CustomIconCount)
        index = 0;
    return QIcon(QStringLiteral(":/icons/custom/c%1.svg").arg(index, 2, 10, QLatin1Char('0')));
}

}  // namespace toolbaricons
